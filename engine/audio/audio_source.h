#pragma once
// One audio player on a scene object, playing through the world's audio device.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioPlayer;
class MixerGroup;

class AudioSource : public Component {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    void setClip(AudioClip clip);
    const AudioClip& clip() const;
    float volume() const;
    void setVolume(float v);
    bool loop() const;
    void setLoop(bool loop);
    double time() const;
    void setTime(double seconds);
    void play();
    void pause();
    void stop();
    bool isPlaying() const;
    void setOutputGroup(const MixerGroup* group);
    const MixerGroup* outputGroup() const;

    bool playOnAwake = false;

protected:
    void awake() override;
    void onDisable() override;

private:
    AudioPlayer& player();
    mutable std::unique_ptr<AudioPlayer> player_;
    // Settings made before the player exists (copies of templates) are applied on creation.
    AudioClip pendingClip_;
    float pendingVolume_ = 1;
    bool pendingLoop_ = false;
    const MixerGroup* pendingGroup_ = nullptr;
};

}  // namespace engine
