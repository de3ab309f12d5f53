#pragma once
// Sound produced outside the mixer (a video's soundtrack): the mixer pulls it on its own thread.
#include <cstdint>
#include <functional>

namespace engine {

// Fills `frames` interleaved stereo frames at the mixer's rate; the buffer arrives zeroed, so a
// source that has nothing yet may leave it. Runs on the audio thread and must not call back into
// the audio API.
using AudioPullSource = std::function<void(float* interleavedStereo, int frames)>;
using AudioStreamId = std::uint64_t;

}  // namespace engine
