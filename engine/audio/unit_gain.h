#pragma once
// Volumes and gains are linear factors in 0..1.

namespace engine {

// Out-of-range values land on the nearest end; NaN becomes 0 so it can never reach the output.
constexpr float clampUnitGain(float value) {
    if (!(value > 0.0f)) return 0.0f;
    return value < 1.0f ? value : 1.0f;
}

}  // namespace engine
