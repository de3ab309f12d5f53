#pragma once
// One playing or playable instance of a clip: a handle on one audio player on a scene object. Its
// player volume is the clip's relative volume times its layer's volume, and follows the layer. A
// non-looping play reports its end once, timed by a routine on the target's sound processor.
// Once the player is gone (cleaned up or destroyed) reads answer 0 and writes are ignored.
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class AudioSource;
}

namespace VimoUtils::Sound {

class SoundClip;
class SoundLayer;
class SoundManager;
class SoundManagerEventProccessor;

class AudibleSound : public std::enable_shared_from_this<AudibleSound> {
public:
    // Builds the sound on `target` and starts it. Without a manager the current singleton keeps its
    // playing list. A failed construction is logged; the sound then never plays.
    static std::shared_ptr<AudibleSound> create(std::shared_ptr<SoundClip> sound,
                                                engine::Ref<engine::GameObject> target,
                                                std::shared_ptr<SoundManager> manager = nullptr);
    ~AudibleSound();
    AudibleSound(const AudibleSound&) = delete;
    AudibleSound& operator=(const AudibleSound&) = delete;

    // Raised once when a non-looping play reaches its end.
    engine::Event<AudibleSound&> SoundComplete;

    void Play();
    void Pause(bool removeFromPlaying);
    void Stop();
    // Destroys the audio player; a later Play() makes a new one.
    void CleanUp();

    bool loop() const;
    // Logs an error when there is no player yet.
    void setLoop(bool loop);
    bool UpdateVolumeFromLayer() const { return _updateVolumeFromLayer; }
    void setUpdateVolumeFromLayer(bool follow);
    bool isPlaying() const;
    double Length() const;
    // The player's own volume; the next layer change overwrites it.
    float ActualVolume() const;
    void setActualVolume(float volume);
    double Position() const;
    // At most the clip length; restarts a running completion wait for the new remaining time.
    void setPosition(double seconds);
    const std::shared_ptr<SoundClip>& Sound() const { return _sound; }
    const std::string& Name() const;

    engine::GameObject* target() const { return targetObject.get(); }
    engine::AudioSource* player() const { return source.get(); }

private:
    AudibleSound(std::shared_ptr<SoundClip> sound, engine::Ref<engine::GameObject> target,
                 std::weak_ptr<SoundManager> manager);
    void construct();
    float layerVolume() const;
    void HandleVolumeChangedEvent(float newVolume);
    void followLayer();
    void unfollowLayer();
    void createPlayer();
    void startCompletionWait();
    void stopCompletionWait();
    void complete();
    static engine::Routine completionWait(std::weak_ptr<AudibleSound> sound, double seconds);
    std::shared_ptr<SoundManager> manager() const;

    std::shared_ptr<SoundClip> _sound;
    bool _updateVolumeFromLayer = true;
    engine::RoutineHandle dispatcher;
    engine::Ref<engine::AudioSource> source;
    engine::Ref<engine::GameObject> targetObject;
    engine::Ref<SoundManagerEventProccessor> proccessor;
    std::weak_ptr<SoundManager> owner;
    std::weak_ptr<SoundLayer> subscribedLayer;
    engine::EventToken layerSubscription = 0;
};

}  // namespace VimoUtils::Sound
