#include "content/demo/games/fairy/fairy_prompt.h"

#include "src/events/pointer_subscription.h"
#include "src/sound/sound_manager.h"

namespace demo::games {

using VimoUtils::Events::MouseEventType;
using VimoUtils::Sound::SoundManager;

void FairyPrompt::start() {
    VimoUtils::Events::listenToPointer(*this, relistenButton.get(), [this](engine::GameObject*, MouseEventType type) {
        if (type == MouseEventType::CLICK) speak();
    });
    startRoutine(speakAfterSetUp());
}

// The game resets the sound manager when it starts; the prompt registers on the new one.
engine::Routine FairyPrompt::speakAfterSetUp() {
    co_await engine::NextFrame{};
    if (clip) registered_ = SoundManager::getInstance()->addSound(*clip, SoundManager::VOICE);
    speak();
}

void FairyPrompt::speak() {
    auto manager = SoundManager::getInstance();
    if (registered_ && !manager->IsPlaying(registered_)) manager->Play(registered_);
}

}  // namespace demo::games
