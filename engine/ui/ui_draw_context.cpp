/*
 * Converts points between world and screen through the camera, or passes x and y through without
 * one.
 */
#include "engine/ui/ui_draw_context.h"

#include "engine/render/camera.h"

namespace engine::ui {

Vec2 UiDrawContext::toScreen(Vec3 w) const { return camera ? camera->worldToScreenPoint(w).xy() : w.xy(); }

Vec3 UiDrawContext::toWorld(Vec2 s) const {
    return camera ? camera->screenToWorldPoint({s.x, s.y, 0}) : Vec3{s.x, s.y, 0};
}

}  // namespace engine::ui
