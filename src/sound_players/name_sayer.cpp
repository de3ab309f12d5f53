/*
 * Looks up a voice clip by the object's name when the pointer enters and plays it on the manager's
 * default object. The returned sound is kept so that the pointer's exit can stop it; both event
 * routes end in say() and stopSaying().
 */
#include "src/sound_players/name_sayer.h"

#include <algorithm>

#include "src/data/settings_factory.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_layer.h"
#include "src/sound/sound_manager.h"

namespace VimoUtils::Interface {

using Sound::SoundManager;

void NameSayer::start() {
    sManager = SoundManager::getInstance();
    // The layer takes a volume from 0 to 1, so a stored 1.3 is applied as 1.
    if (auto* settings = Data::SettingsFactory::Settings())
        sManager->getLayerByName(SoundManager::VOICE)->setVolume(std::clamp(settings->voiceVolume(), 0.0f, 1.0f));
}

void NameSayer::mouseEnter(const engine::ui::PointerEventData&) { say(); }
void NameSayer::mouseExit(const engine::ui::PointerEventData&) { stopSaying(); }

void NameSayer::HandleMouseEvent(engine::GameObject*, VimoUtils::Events::MouseEventType type) {
    if (type == VimoUtils::Events::MouseEventType::EXIT) stopSaying();
    if (type == VimoUtils::Events::MouseEventType::ENTER) say();
}

void NameSayer::say() {
    // The manager is fetched in start(); a pointer entering earlier is ignored.
    if (!sManager) return;
    auto clip = sManager->getLayerByName(SoundManager::VOICE)->getSoundByName(gameObject().name());
    // Without a clip the manager warns and nothing plays.
    playingSound = sManager->Play(clip, sManager->defaultPlayerObject(), false);
}

void NameSayer::stopSaying() {
    if (!playingSound) return;
    playingSound->Stop();
    // Dropping the sound makes a second exit do nothing.
    playingSound.reset();
}

}  // namespace VimoUtils::Interface
