#pragma once
// Decoded sound: interleaved float samples in -1..1.
#include <cstdint>
#include <vector>

namespace engine {

struct PcmBuffer {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;  // frames * channels, interleaved

    std::int64_t frames() const { return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0; }
};

}  // namespace engine
