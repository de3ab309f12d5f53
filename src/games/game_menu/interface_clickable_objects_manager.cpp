/*
 * Runs the sounds of the menu and starts the entrance of its buttons. start() registers the clips
 * first, then a routine collects the buttons, hands each the shared scale and fade settings, and
 * plays the greeting a frame later. Hover and tap both go through playQuietly(), which gives way
 * to the greeting.
 */
#include "src/games/game_menu/interface_clickable_objects_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "src/events/mouse_event_proccessor.h"
#include "src/games/game_menu/interface_clickable_button.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_manager.h"
#include "src/sound_players/spoken_label.h"

using VimoUtils::Sound::SoundManager;

namespace {
std::shared_ptr<VimoUtils::Sound::SoundClip> registerOn(SoundManager& manager,
                                                        const std::optional<engine::AudioClip>& clip, const char* layer,
                                                        float volume) {
    // A clip that was not set gives a null sound, which the code that plays it has to check for.
    if (!clip) return nullptr;
    auto sound = manager.addSound(*clip, layer);
    sound->setRelativeVolume(volume);
    return sound;
}
}  // namespace

void InterfaceClickableObjectsManager::registerSounds() {
    // The reset has to come before getInstance() and the registrations, so that the clips are
    // added to the manager as it is after the reset.
    SoundManager::reset();
    sManager = SoundManager::getInstance();
    enterFXSoundclip = registerOn(*sManager, enterFXClip, SoundManager::SFX, buttonMouseEnterVolume);
    clickFXSoundclip = registerOn(*sManager, clickFXClip, SoundManager::SFX, 1);
    onLoadSoundclip = registerOn(*sManager, onLoadClip, SoundManager::SFX, onLoadSoundclipVolume);
    backgroundSoundclip = registerOn(*sManager, backgroundClip, SoundManager::BACKGROUND, backgroundVolume);
}

void InterfaceClickableObjectsManager::start() {
    registerSounds();
    startRoutine(enter());
}

engine::Routine InterfaceClickableObjectsManager::enter() {
    // Searching at the end of the frame also finds buttons that were created earlier in that
    // frame.
    co_await engine::EndOfFrame{};
    clickableButtons = world().findObjectsOfType<InterfaceClickableButton>();
    for (InterfaceClickableButton* button : clickableButtons)
        button->OnLoad(scaleValue, scaleDuration, fadeValue, fadeDuration, delay, easeType, *this);
    VimoUtils::Events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
    co_await engine::EndOfFrame{};
    if (onLoadSoundclip) sManager->Play(onLoadSoundclip);
}

// False before the sounds are registered and when the menu has no greeting, so hover and tap
// sounds are then free to play.
bool InterfaceClickableObjectsManager::greetingPlays() const {
    return sManager && onLoadSoundclip && sManager->IsPlaying(onLoadSoundclip);
}

void InterfaceClickableObjectsManager::playQuietly(const std::shared_ptr<VimoUtils::Sound::SoundClip>& clip,
                                                   engine::GameObject* target) {
    // This test comes before anything is stopped, so a refused hover or tap leaves the running
    // sounds alone.
    if (greetingPlays() || !sManager || !clip) return;
    sManager->CleanUp();
    // Everything stops but the button's own spoken name: a finger landing on it is pressed before
    // it hovers, so its name has just begun.
    const auto* label = target ? target->getComponent<VimoUtils::Interface::SpokenLabel>() : nullptr;
    const bool keepName = label && label->clip && label->speaking();
    // Sounds are told apart by name only: if the label's clip is called "seven" and is speaking,
    // each audible sound named "seven" goes on and the others stop.
    for (const auto& sound : sManager->getAudibleSounds())
        if (!keepName || sound->Name() != label->clip->name()) sound->Stop();
    // Played after the loop, since the loop would otherwise silence the new sound as well.
    sManager->Play(clip);
}

void InterfaceClickableObjectsManager::OnClickableButtonClickEvent(engine::GameObject* target) {
    playQuietly(clickFXSoundclip, target);
}

void InterfaceClickableObjectsManager::OnClickableButtonEnterEvent(engine::GameObject* target) {
    playQuietly(enterFXSoundclip, target);
}

void InterfaceClickableObjectsManager::PlaySound(const engine::AudioClip& soundCLip) {
    // Gives way to the greeting as well, but unlike playQuietly() it does not itself stop the
    // other audible sounds.
    if (greetingPlays() || !sManager) return;
    auto sound = sManager->addSound(soundCLip);
    sManager->CleanUp();
    sManager->Play(sound);
}
