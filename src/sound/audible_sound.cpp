/*
 * Ties a clip, an audio player on the target object and the manager's playing list together.
 * create() checks the parts, subscribes to the layer's volume and calls Play(), which makes the
 * player if needed, starts it and begins a timed wait for the clip's end. Pausing, stopping and
 * cleaning up cancel that wait, and moving the position restarts it, so complete() runs only for a
 * play that went on undisturbed. The manager and the layer are held weakly, so either may
 * disappear first.
 */
#include "src/sound/audible_sound.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "src/common/logging/vimo_logger.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_layer.h"
#include "src/sound/sound_manager.h"
#include "src/sound/sound_manager_event_proccessor.h"

namespace VimoUtils::Sound {

using Logger = Common::Logging::VIMOLogger;

std::shared_ptr<AudibleSound> AudibleSound::create(std::shared_ptr<SoundClip> sound,
                                                   engine::Ref<engine::GameObject> target,
                                                   std::shared_ptr<SoundManager> manager) {
    if (!manager) manager = SoundManager::getInstance();
    std::shared_ptr<AudibleSound> created(new AudibleSound(std::move(sound), std::move(target), manager));
    // Runs after the shared_ptr exists, because Play() calls shared_from_this() and followLayer()
    // needs weak_from_this(); neither works inside the constructor.
    created->construct();
    return created;
}

AudibleSound::AudibleSound(std::shared_ptr<SoundClip> sound, engine::Ref<engine::GameObject> target,
                           std::weak_ptr<SoundManager> manager)
    : _sound(std::move(sound)), targetObject(std::move(target)), owner(std::move(manager)) {}

// The layer's handler captures a raw this, so the subscription must not outlive the sound.
AudibleSound::~AudibleSound() { unfollowLayer(); }

void AudibleSound::construct() {
    if (!_sound || !_sound->ParentLayer() || !targetObject) {
        Logger::LogWarning("Sound contruction failed!");
        return;
    }
    proccessor = &targetObject->getOrAddComponent<SoundManagerEventProccessor>();
    followLayer();
    Play();
}

std::shared_ptr<SoundManager> AudibleSound::manager() const { return owner.lock(); }

float AudibleSound::layerVolume() const {
    const auto& layer = _sound->ParentLayer();
    return layer ? layer->Volume() : 1.0f;
}

// --- playing

void AudibleSound::Play() {
    // The processor is set only after construct() has found clip, layer and target, so a failed
    // sound stops here before anything dereferences them.
    if (!proccessor) {
        Logger::LogWarning("Dew to construcor failure sound cannot play!");
        return;
    }
    if (auto m = manager()) m->markPlaying(shared_from_this());
    if (!source) createPlayer();
    source->play();
    // A repeated Play() drops the earlier wait first; otherwise two waits would run and the end
    // could be reported twice.
    stopCompletionWait();
    startCompletionWait();
}

void AudibleSound::createPlayer() {
    auto& added = targetObject->addComponent<engine::AudioSource>();
    added.setClip(_sound->Clip());
    if (auto* group = SoundManager::mixerOn(engine::AudioSystem::of(targetObject->world()).device().mixer()))
        added.setOutputGroup(group);
    // A clip at 0.5 on a layer at 0.8 plays at 0.4. Without a layer the factor is 1.
    added.setVolume(_sound->RelativeVolume() * layerVolume());
    source = &added;
    // A player made again after a clean-up follows the layer like the first one did.
    if (_updateVolumeFromLayer) followLayer();
}

// With removeFromPlaying false the sound stays in the manager's list while paused. The wait is
// cancelled either way, since it would run on during the pause and report the end too early;
// Play() starts a new one for the rest.
void AudibleSound::Pause(bool removeFromPlaying) {
    if (!source) return;
    source->pause();
    if (removeFromPlaying)
        if (auto m = manager()) m->markNotPlaying(this);
    stopCompletionWait();
}

// Keeps the player, so a later Play() reuses it along with its loop setting; CleanUp() gives both
// up.
void AudibleSound::Stop() {
    stopCompletionWait();
    if (auto m = manager()) m->markNotPlaying(this);
    if (source) source->stop();
}

void AudibleSound::CleanUp() {
    stopCompletionWait();
    if (auto m = manager()) m->markNotPlaying(this);
    if (auto* player = source.get()) {
        player->stop();
        player->world().destroy(*player);
    }
    source.reset();
}

// --- completion

engine::Routine AudibleSound::completionWait(std::weak_ptr<AudibleSound> sound, double seconds) {
    co_await engine::Seconds{seconds};
    // The routine holds only a weak pointer, so waiting does not keep the sound alive; if it is
    // gone, nothing is reported.
    if (auto s = sound.lock()) s->complete();
}

void AudibleSound::startCompletionWait() {
    // Waits for the remaining time only: a 10-second clip standing at 4 waits 6 seconds.
    dispatcher = proccessor->startRoutine(completionWait(weak_from_this(), Length() - Position()));
}

void AudibleSound::stopCompletionWait() {
    if (!dispatcher.finished()) dispatcher.stop();
    dispatcher = {};
}

void AudibleSound::complete() {
    dispatcher = {};
    // A looping player has no end: it stays in the playing list and raises nothing.
    if (loop()) return;
    // Taken off the list before the event, so a listener that calls Play() again is not removed
    // afterwards.
    if (auto m = manager()) m->markNotPlaying(this);
    SoundComplete.raise(*this);
}

// --- layer volume

void AudibleSound::HandleVolumeChangedEvent(float newVolume) {
    if (source) {
        source->setVolume(_sound->RelativeVolume() * newVolume);
        return;
    }
    // Without a player there is no volume to set, so the sound stops listening; createPlayer()
    // subscribes again if following is still on.
    unfollowLayer();
    if (auto m = manager()) m->markNotPlaying(this);
}

void AudibleSound::followLayer() {
    // A token of 0 means not subscribed, so repeated calls add one handler only.
    if (layerSubscription) return;
    const auto& layer = _sound->ParentLayer();
    if (!layer) return;
    layerSubscription = layer->VolumeChangedEvent.add(std::weak_ptr<const void>(weak_from_this()),
                                                      [this](float v) { HandleVolumeChangedEvent(v); });
    // Remembers the layer that issued the token, because removal has to go to that same layer's
    // event.
    subscribedLayer = layer;
}

void AudibleSound::unfollowLayer() {
    if (auto layer = subscribedLayer.lock()) layer->VolumeChangedEvent.remove(layerSubscription);
    subscribedLayer.reset();
    layerSubscription = 0;
}

void AudibleSound::setUpdateVolumeFromLayer(bool follow) {
    _updateVolumeFromLayer = follow;
    // Subscribing does not touch the current volume; the layer takes effect at its next change.
    if (follow) followLayer();
    else
        unfollowLayer();
}

// --- player state

bool AudibleSound::loop() const { return source && source->loop(); }

void AudibleSound::setLoop(bool loop) {
    if (!source) {
        Logger::LogError("Cannot set loop, source does not yet exist. (Call play first)");
        return;
    }
    source->setLoop(loop);
}

bool AudibleSound::isPlaying() const { return source && source->isPlaying(); }

double AudibleSound::Length() const { return _sound ? _sound->Length() : 0; }

float AudibleSound::ActualVolume() const { return source ? source->volume() : 0.0f; }

void AudibleSound::setActualVolume(float volume) {
    if (source) source->setVolume(volume);
}

double AudibleSound::Position() const { return source ? source->time() : 0; }

void AudibleSound::setPosition(double seconds) {
    if (!source) return;
    source->setTime(std::min(seconds, Length()));
    // Only a running wait is restarted. A paused or stopped sound has none, and its next Play()
    // computes the time from the new position.
    if (!dispatcher.finished()) {
        stopCompletionWait();
        startCompletionWait();
    }
}

const std::string& AudibleSound::Name() const {
    // Static, so the returned reference stays valid when there is no clip.
    static const std::string none;
    return _sound ? _sound->Name() : none;
}

}  // namespace VimoUtils::Sound
