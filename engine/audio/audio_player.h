#pragma once
// Plays one clip through a device's mixer: what a scene object's audio source wraps.
// Main-thread object; the mixer thread sees its changes at the next buffer.
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioDevice;
class AudioMixer;
class MixerGroup;
struct Voice;

class AudioPlayer {
public:
    explicit AudioPlayer(AudioDevice& device);
    explicit AudioPlayer(std::shared_ptr<AudioMixer> mixer);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Changing the clip stops the player and rewinds it.
    void setClip(AudioClip clip);
    const AudioClip& clip() const { return clip_; }

    float volume() const;
    void setVolume(float volume);  // clamped to 0..1
    bool loop() const;
    void setLoop(bool loop);

    // Seconds from the clip's start; writes are clamped to 0..length.
    double position() const;
    void setPosition(double seconds);

    // Resumes at the current position; without a clip nothing happens.
    void play();
    void pause();
    // Stops and rewinds to 0.
    void stop();
    // False again once a non-looping clip has reached its end (and rewound to 0).
    bool isPlaying() const;

    // Null routes to the master group (the default). The group must belong to this player's device.
    void setGroup(const MixerGroup* group);
    const MixerGroup* group() const;
    // volume x the gains of the group and its ancestors, master included.
    float effectiveGain() const;

private:
    std::shared_ptr<AudioMixer> mixer_;
    std::unique_ptr<Voice> voice_;
    AudioClip clip_;
};

}  // namespace engine
