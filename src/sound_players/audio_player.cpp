/*
 * Runs one song from start() on and keeps buttons, seek bar and volume slider in step with it. The
 * shared state is `sound`: set while a song plays or is paused, empty after Stop() or completion.
 * Play() either continues the held sound or makes one from `mainClip`, and update() reads it to
 * move the seek bar or to apply a seek. Volume changes go both to the sound and to the settings.
 */
#include "src/sound_players/audio_player.h"

#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "src/common/exceptions.h"
#include "src/common/logging/vimo_logger.h"
#include "src/data/settings_factory.h"
#include "src/events/pointer_subscription.h"
#include "src/interface/navigation/navigation_event_system.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_manager.h"
#include "src/sound_players/audio_clip_asset.h"
#include "src/visual/object_sequence.h"

namespace VimoUtils::Interface {

using Logger = Common::Logging::VIMOLogger;
using Data::SettingsFactory;

namespace {
// Before start-up installed the settings (a scene started on its own) the song plays at full volume.
float movieVolume() {
    auto* settings = SettingsFactory::Settings();
    return settings ? settings->MovieVolume() : 1.0f;
}
}  // namespace

void AudioPlayer::remapReferences(const engine::ReferenceMap& map) {
    map.remap(backBtn);
    map.remap(image);
    map.remap(playButton);
    map.remap(stopButton);
    map.remap(pauseButton);
    map.remap(seekBar);
    map.remap(volume);
}

void AudioPlayer::start() {
    if (!playButton || !stopButton || !pauseButton || !seekBar || !volume)
        throw ArgumentNullException("The song player needs its buttons and sliders.");
    sManager = Sound::SoundManager::getInstance();
    // Song numbers start at 1 and child indexes at 0, so song 3 shows child 2.
    if (image) image->setCurrentChildIndex(globalIndex - 1);

    const std::string path = "Songs/cap" + std::to_string(globalIndex);
    rAudio = Sound::loadAudioClipAsset(engine::platform::PlatformServices::of(world()).resources(), path);
    if (rAudio) {
        mainClip = sManager->addSound(*rAudio, Sound::SoundManager::VOICE);
        // The bar runs over the clip's length, so its value and the sound's position convert one
        // to one: on a clip of length 90, a handle in the middle means position 45.
        seekBar->setRange(0, static_cast<float>(mainClip->Length()));
    } else {
        Logger::LogWarning("The song " + path + " is missing, the song player stays silent.");
    }
    // Comes after the clip is registered, because Play() needs `mainClip`, and before the volume
    // listener, so this first call cannot reach volumeChanged().
    Play();

    listen(volume->onValueChanged, [this](float value) { volumeChanged(value); });
    listen(playButton->onClick, [this] { Play(); });
    listen(pauseButton->onClick, [this] { Pause(); });
    listen(stopButton->onClick, [this] { Stop(); });
    using VimoUtils::Events::MouseEventType;
    VimoUtils::Events::listenToPointer(*this, backBtn.get(), [](engine::GameObject*, MouseEventType type) {
        if (type != MouseEventType::CLICK) return;
        Events::NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
            Events::makeNavigationRequest(Events::NavigationTargetType::CAPITOL));
    });
}

// A held sound, such as a paused one, is played again as it is, keeping its volume and listener.
// Only a new sound reads the stored volume and gets a completion listener. With neither sound nor
// clip, the next update() brings the play button back.
void AudioPlayer::Play() {
    if (sound) {
        sound->Play();
    } else if (mainClip) {
        sound = mainClip->Play();
        if (sound) {
            const float v = movieVolume();
            volume->setRange(volume->minValue(), 1);
            // Set without notifying, since the value comes from the settings and need not be
            // written back by volumeChanged().
            volume->setValueWithoutNotify(v);
            sound->setActualVolume(v);
            listen(sound->SoundComplete, [this](Sound::AudibleSound& completed) { soundComplete(completed); });
        }
    }
    showPlaying(true);
}

void AudioPlayer::soundComplete(Sound::AudibleSound& completed) {
    // A completion from a sound that was already dropped or replaced must not clear the one held
    // now.
    if (&completed != sound.get()) return;
    sound.reset();
    showPlaying(false);
}

// Keeps `sound`, unlike Stop(), so the next Play() goes to the same object and a seek while paused
// still has a target.
void AudioPlayer::Pause() {
    showPlaying(false);
    if (sound) sound->Pause(false);
}

void AudioPlayer::Stop() {
    if (sound) {
        sound->Stop();
        sound.reset();
    }
    showPlaying(false);
}

void AudioPlayer::volumeChanged(float value) {
    if (sound) sound->setActualVolume(value);
    // Stored also while no song plays, so the next play starts at this volume.
    if (auto* settings = SettingsFactory::Settings()) settings->setMovieVolume(value);
}

// Exactly one of the two buttons is active. The pause button's active state also serves as the
// playing flag that update() reads after a seek.
void AudioPlayer::showPlaying(bool playing) {
    playButton->gameObject().setActive(!playing);
    pauseButton->gameObject().setActive(playing);
}

void AudioPlayer::update() {
    // Without a sound there is nothing to seek in, so a drag in progress is abandoned and the bar
    // returns to 0.
    if (!sound) {
        seeking = false;
        seekBar->setValueWithoutNotify(0);
        showPlaying(false);
        return;
    }
    // The seek bar is held from the press on it until the button comes up; checked before following
    // the song, so the pressed value is never overwritten.
    auto& input = engine::Input::of(world());
    if (!seeking && seekBar->pressed()) {
        Logger::Log("should start seeking!");
        seeking = true;
    }
    if (!seeking) seekBar->setValueWithoutNotify(static_cast<float>(sound->Position()));
    // Either sign of release ends the seek. Only then is the position set, so dragging from 10 to
    // 40 makes one jump to 40.
    if (seeking && (input.getMouseButtonUp(0) || !seekBar->pressed())) {
        Logger::Log("should stop seeking!");
        seeking = false;
        sound->setPosition(seekBar->value());
        // A song that was paused before the seek stays paused at the new position.
        if (pauseButton->gameObject().activeSelf()) sound->Play();
    }
}

void AudioPlayer::onDestroy() { rAudio.reset(); }

}  // namespace VimoUtils::Interface
