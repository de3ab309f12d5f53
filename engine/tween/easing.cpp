/*
 * Maps clamped progress through the chosen curve. The exponential curves return their ends
 * exactly, since 2^-10 is small but not 0.
 */
#include "engine/tween/easing.h"

#include <algorithm>
#include <cmath>

namespace engine {

float applyEase(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InExpo: return t == 0 ? 0 : std::pow(2.f, 10 * (t - 1));
        case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? 0.5f * std::pow(2.f, 20 * t - 10) : 1 - 0.5f * std::pow(2.f, -20 * t + 10);
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            float u = t - 1;
            // Rises above 1 before settling: t = 0.5 gives about 1.088.
            return u * u * ((s + 1) * u + s) + 1;
        }
    }
    return t;
}

}  // namespace engine
