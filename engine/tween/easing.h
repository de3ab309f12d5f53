#pragma once

namespace engine {

enum class Ease { Linear, InExpo, OutExpo, InOutExpo, OutBack };

// Maps progress t in [0, 1] through the curve.
float applyEase(Ease ease, float t);

}  // namespace engine
