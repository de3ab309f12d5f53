#pragma once
// The letter games' look: chalk on a green board.
#include "engine/core/math.h"

namespace demo::games::letters {

inline constexpr engine::Color kBoard{0.22f, 0.42f, 0.34f, 1};
inline constexpr engine::Color kChalk{0.98f, 0.97f, 0.9f, 1};

}  // namespace demo::games::letters
