#pragma once
// Playback state of one player inside its mixer. Every field is guarded by the mixer's lock.
#include <cstddef>
#include <memory>

#include "engine/audio/pcm_buffer.h"

namespace engine {

class MixerGroup;

struct Voice {
    static constexpr std::size_t kInactive = static_cast<std::size_t>(-1);

    std::shared_ptr<const PcmBuffer> pcm;  // at the mixer's rate when it has one
    double frame = 0;                      // play position in frames of `pcm`
    float volume = 1.0f;
    bool loop = false;
    bool playing = false;
    const MixerGroup* group = nullptr;   // never null once a player owns the voice
    std::size_t activeSlot = kInactive;  // index in the mixer's list of playing voices

    // Moves the position on by `frames`; at the end a looping voice wraps, any other stops at 0.
    void advance(double frames);
};

}  // namespace engine
