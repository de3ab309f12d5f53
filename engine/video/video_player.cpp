/*
 * Supplies the silent default for audio pulls and the volume clamp.
 */
#include "engine/video/video_player.h"

#include <algorithm>
#include <cmath>

namespace engine {

int VideoPlayer::readAudio(float* out, int frames) {
    if (out && frames > 0) std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
    return 0;
}

// NaN is tested first because std::clamp would pass it through.
float clampVideoVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace engine
