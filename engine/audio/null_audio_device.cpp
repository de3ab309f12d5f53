/*
 * Moves its mixer forward by dt on the caller's thread, with no output.
 */
#include "engine/audio/null_audio_device.h"

namespace engine {

NullAudioDevice::NullAudioDevice(int sampleRate) : AudioDevice(std::make_shared<AudioMixer>(sampleRate)) {}

void NullAudioDevice::update(double dt) { mixer().advance(dt); }

}  // namespace engine
