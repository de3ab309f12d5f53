#pragma once
// The world's audio device (a service). Silent and clock-driven until the app installs a real device.
#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/core/event.h"

namespace engine {

class World;

class AudioSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem();
    static AudioSystem& of(World& world);

    AudioDevice& device() { return *device_; }
    // Players created before the swap stay on the old device's mixer; install the device at start-up.
    void setDevice(std::unique_ptr<AudioDevice> device);

private:
    World& world_;
    std::unique_ptr<AudioDevice> device_;
    EventToken hook_ = 0;
};

}  // namespace engine
