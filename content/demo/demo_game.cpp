/*
 * Ends the game with die(1) or die(0), depending on which of two buttons is clicked. start() runs
 * the base class's start first, speaks the prompt if there is one to load, and then subscribes
 * both buttons to HandleMouseEvent, which ignores clicks once gameIsDead is set.
 */
#include "content/demo/demo_game.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "src/events/pointer_subscription.h"
#include "src/sound/sound_manager.h"

namespace demo {

void DemoGame::HandleMouseEvent(engine::GameObject* target, VimoUtils::Events::MouseEventType type) {
    if (type != VimoUtils::Events::MouseEventType::CLICK || gameIsDead || !target) return;
    if (target == winButton.get()) die(1);
    else if (target == loseButton.get())
        die(0);
}

// Each reference field of the class has to be listed here, or it is left out of the remapping.
void DemoGame::remapReferences(const engine::ReferenceMap& map) {
    map.remap(winButton);
    map.remap(loseButton);
}

namespace {
// The game's spoken prompt, from the generated voice clips of the packaged assets.
void speakPrompt(engine::World& world) {
    // Without configured platform services or a loaded clip the prompt is skipped, and the return
    // comes before the sound manager is reset.
    auto* platform = world.findService<engine::platform::PlatformServices>();
    if (!platform || !platform->configured()) return;
    auto clip = engine::AudioClip::fromFile(platform->folders().assets / "voice" / "alege.wav");
    if (!clip) return;
    VimoUtils::Sound::SoundManager::reset();  // a game registers its own sounds on set-up
    auto manager = VimoUtils::Sound::SoundManager::getInstance();
    manager->Play(manager->addSound(*clip, VimoUtils::Sound::SoundManager::VOICE));
}
}  // namespace

void DemoGame::start() {
    MainGameScript::start();
    speakPrompt(world());
    for (engine::GameObject* button : {winButton.get(), loseButton.get()})
        VimoUtils::Events::listenToPointer(*this, button,
                                           [this](engine::GameObject* target, VimoUtils::Events::MouseEventType type) {
                                               HandleMouseEvent(target, type);
                                           });
}

}  // namespace demo
