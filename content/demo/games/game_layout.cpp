/*
 * Plain arithmetic that turns a view's shape into positions for buttons, hearts and the game's own
 * area.
 */
#include "content/demo/games/game_layout.h"

namespace demo::games {

// A corner of 0 cancels the inset on that axis. At 16:9 the close button lands at about (7.84,
// 3.95) from the camera.
engine::Vec2 placeInView(ScreenPlace place, engine::Vec2 cameraPosition, float aspect, float halfHeight) {
    const engine::Vec2 half{halfHeight * aspect, halfHeight};
    return {cameraPosition.x + place.corner.x * (half.x - place.inset.x),
            cameraPosition.y + place.corner.y * (half.y - place.inset.y)};
}

// Three hearts sit at -1, 0 and 1, two at -0.5 and 0.5.
float heartOffset(int index, int count) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * kHeartStep;
}

engine::Rect playArea(float aspect) {
    const float halfWidth = kViewHalfHeight * aspect - kEdgeMargin;
    // One margin above the buttons and one below: 5 - 0.5 - 1.6 = 2.9.
    const float top = kViewHalfHeight - 2 * kEdgeMargin - kButtonSize;
    const float bottom = -kViewHalfHeight + kEdgeMargin;
    return {-halfWidth, bottom, 2 * halfWidth, top - bottom};
}

}  // namespace demo::games
