#include "content/demo/games/game_instruction.h"

#include <string>

#include "content/demo/voices/voice_clips.h"
#include "engine/core/world.h"
#include "src/events/pointer_subscription.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_manager.h"

namespace demo::games {

using VimoUtils::Events::MouseEventType;
using VimoUtils::Sound::SoundManager;

void GameInstruction::hold(engine::Component& part) {
    part.setEnabled(false);
    held_.emplace_back(&part);
}

// One voice at a time: relisten says nothing while the game is still speaking.
bool GameInstruction::anyVoice() const {
    for (const auto& sound : SoundManager::getInstance()->getAudibleSoundsByLayer(SoundManager::VOICE))
        if (sound->isPlaying()) return true;
    return false;
}

void GameInstruction::start() {
    VimoUtils::Events::listenToPointer(*this, relistenButton.get(), [this](engine::GameObject*, MouseEventType type) {
        if (type == MouseEventType::CLICK && said_ && !repeating_ && !anyVoice()) startRoutine(sayAgain());
    });
    startRoutine(sayFirst());
}

// A frame late: the game's own parts set up the scene's sound manager when they start. The wait is the
// clip's length on the game's clock, so a recorded session replays to the same frames.
engine::Routine GameInstruction::sayFirst() {
    co_await engine::NextFrame{};
    play();
    co_await engine::Seconds{clip.length()};
    said_ = true;
    for (auto& part : held_)
        if (part) part->setEnabled(true);
}

engine::Routine GameInstruction::sayAgain() {
    repeating_ = true;
    play();
    co_await engine::Seconds{clip.length()};
    repeating_ = false;
    if (askAgain) askAgain();
}

// Registered on the scene's current sound manager: games set up their own when they start.
void GameInstruction::play() {
    auto current = SoundManager::getInstance();
    if (current != manager_ || !sound_) {
        manager_ = std::move(current);
        sound_ = manager_->addSound(clip, SoundManager::VOICE);
    }
    manager_->Play(sound_);
}

void GameInstruction::remapReferences(const engine::ReferenceMap& map) {
    map.remap(relistenButton);
    for (auto& part : held_) map.remap(part);
}

void sayOnSceneVoice(const engine::AudioClip& clip) {
    const auto manager = SoundManager::getInstance();
    manager->Play(manager->addSound(clip, SoundManager::VOICE));
}

bool taskSaid(const engine::World& world) {
    const auto* instruction = world.findObjectOfType<GameInstruction>();
    return !instruction || instruction->said();
}

GameInstruction& addGameInstruction(engine::World& world, std::string_view clipName,
                                    engine::GameObject* relistenButton) {
    auto& instruction = world.createObject("GameInstruction").addComponent<GameInstruction>();
    instruction.clip = voices::voiceOrSilence(world, clipName);
    instruction.relistenButton = relistenButton;
    return instruction;
}

}  // namespace demo::games
