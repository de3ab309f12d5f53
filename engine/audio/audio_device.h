#pragma once
// Where sound goes. Every device owns a mixer that players and streams attach to; the frame loop
// calls update(dt) once per frame.
#include <memory>

#include "engine/audio/audio_mixer.h"

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // `dt`: the frame's unscaled seconds.
    virtual void update(double dt) = 0;

    AudioMixer& mixer() { return *mixer_; }
    // Players keep the mixer alive, so they may outlive the device (they fall silent).
    const std::shared_ptr<AudioMixer>& sharedMixer() const { return mixer_; }
    // Frames per second that pulled streams must deliver; 0 when streams are not pulled.
    int sampleRate() const { return mixer_->sampleRate(); }

protected:
    explicit AudioDevice(std::shared_ptr<AudioMixer> mixer) : mixer_(std::move(mixer)) {}

private:
    std::shared_ptr<AudioMixer> mixer_;
};

}  // namespace engine
