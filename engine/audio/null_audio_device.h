#pragma once
// Silent device for tests and headless runs: positions advance only by the dt given to update(),
// nothing runs on another thread.
#include "engine/audio/audio_device.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
public:
    // With a rate, clips are converted to it and streams are pulled (and discarded) in step with dt.
    explicit NullAudioDevice(int sampleRate = 0);
    void update(double dt) override;
};

}  // namespace engine
