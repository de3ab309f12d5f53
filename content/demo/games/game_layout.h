#pragma once
// Where the shared parts of a game scene sit, for a camera of orthographic size 5 (ten world units
// high) at 16:9 and wider; narrower windows see more height (kLaidOutHalfWidth). Buttons are 115
// pixels at 1280x720 and 92 at 1024x768, so a child's finger finds them.
#include "engine/core/math.h"

namespace demo::games {

inline constexpr float kViewHalfHeight = 5;
// Half the width the scenes are laid out for (16:9). A narrower window keeps it in view: the camera
// grows its height instead (Camera::setMinimumHalfWidth), so a 4:3 screen sees the scene smaller with
// room above and below, and edge-anchored objects move out to the taller view's corners.
inline constexpr float kLaidOutHalfWidth = kViewHalfHeight * 16 / 9;
// Half the width of the middle part that keeps its size at every aspect from 4:3 on.
inline constexpr float kSafeHalfWidth = kViewHalfHeight * 4 / 3;
inline constexpr float kButtonSize = 1.6f;
inline constexpr float kEdgeMargin = 0.25f;
inline constexpr float kHeartHeight = 0.9f;
inline constexpr float kHeartStep = 1.0f;

// An edge of the view (x and y each -1, 0 or 1: {1, 1} is the top right corner) and how far inside
// it an object's centre sits.
struct ScreenPlace {
    engine::Vec2 corner;
    engine::Vec2 inset;
};

inline constexpr float kCornerInset = kEdgeMargin + kButtonSize / 2;
inline constexpr ScreenPlace kCloseButtonPlace{{1, 1}, {kCornerInset, kCornerInset}};
inline constexpr ScreenPlace kRelistenButtonPlace{{-1, 1}, {kCornerInset, kCornerInset}};
inline constexpr ScreenPlace kHeartsPlace{{0, 1}, {0, kEdgeMargin + kHeartHeight / 2}};

// The centre of a place in a view of the given aspect (width / height) and half height around the
// camera's position.
engine::Vec2 placeInView(ScreenPlace place, engine::Vec2 cameraPosition, float aspect,
                         float halfHeight = kViewHalfHeight);

// Local x of heart `index` of `count` in the hearts row, which is centred on its slot.
float heartOffset(int index, int count);

// The part of the view below the top row of buttons, for the game itself.
engine::Rect playArea(float aspect);

}  // namespace demo::games
