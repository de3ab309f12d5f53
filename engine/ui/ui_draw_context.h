#pragma once
// How a canvas maps its elements to the screen while drawing and hit-testing.
#include "engine/core/math.h"
#include "engine/render/draw_command.h"

namespace engine {
class Camera;
}

namespace engine::ui {

struct UiDrawContext {
    DrawCommand base;                // sorting keys of the canvas
    const Camera* camera = nullptr;  // null: world space is screen pixels
    float pixelsPerUnit = 1;         // screen pixels per world unit of the canvas
    bool clipped = false;
    Rect clip;  // screen pixels

    Vec2 toScreen(Vec3 world) const;
    Vec3 toWorld(Vec2 screen) const;
};

}  // namespace engine::ui
