/*
 * Moves a voice's play position and settles what happens at the clip's end.
 */
#include "engine/audio/voice.h"

#include <cmath>

namespace engine {

void Voice::advance(double frames) {
    const double total = pcm ? static_cast<double>(pcm->frames()) : 0.0;
    frame += frames;
    if (frame < total) return;
    if (loop && total > 0) {
        // Keeps the overshoot: frame 105 of 100 becomes 5, so the loop does not drift.
        frame = std::fmod(frame, total);
    } else {
        playing = false;
        frame = 0;
    }
}

}  // namespace engine
