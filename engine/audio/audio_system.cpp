/*
 * Owns the world's audio device and updates it from a Poll hook with unscaled time, so the world's
 * time scale does not affect it.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/null_audio_device.h"
#include "engine/core/world.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : world_(world), device_(std::make_unique<NullAudioDevice>()) {
    hook_ = world.addHook(FramePhase::Poll, [this] { device_->update(world_.time().unscaledDeltaTime); });
}

// The hook's lambda holds `this`, so it must not outlive the system.
AudioSystem::~AudioSystem() { world_.removeHook(FramePhase::Poll, hook_); }

AudioSystem& AudioSystem::of(World& world) { return world.service<AudioSystem>(); }

void AudioSystem::setDevice(std::unique_ptr<AudioDevice> device) {
    if (device) device_ = std::move(device);
}

}  // namespace engine
