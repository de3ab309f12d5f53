#pragma once
// Clips with known samples for the audio tests.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace audio_test {

// Every frame holds `frame` (one value per channel).
inline engine::AudioClip constantClip(int rate, int frames, std::vector<float> frame, std::string name = "constant") {
    engine::PcmBuffer pcm;
    pcm.sampleRate = rate;
    pcm.channels = static_cast<int>(frame.size());
    for (int i = 0; i < frames; ++i) pcm.samples.insert(pcm.samples.end(), frame.begin(), frame.end());
    return engine::AudioClip(std::move(name), std::move(pcm));
}

// Mono clip whose frame i holds i * step.
inline engine::AudioClip rampClip(int rate, int frames, float step) {
    engine::PcmBuffer pcm;
    pcm.sampleRate = rate;
    pcm.channels = 1;
    for (int i = 0; i < frames; ++i) pcm.samples.push_back(static_cast<float>(i) * step);
    return engine::AudioClip("ramp", std::move(pcm));
}

}  // namespace audio_test
