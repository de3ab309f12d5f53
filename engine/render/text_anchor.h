/*
 * Lists nine anchors row by row, so the remainder by three is the column and the quotient the row;
 * the order must stay.
 */
#pragma once

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left / top, 0.5 centre, 1 right / bottom.
constexpr float horizontalFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// LowerCenter is 7, so 7 / 3 = 2 gives 1.
constexpr float verticalFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine
