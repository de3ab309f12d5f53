#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace engine {

Camera* Camera::main(World& world) {
    Graphics* g = world.findService<Graphics>();
    if (!g) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : g->cameras()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::onEnable() { Graphics::of(world()).add(*this); }
void Camera::onDisable() { Graphics::of(world()).remove(*this); }

// Clamps the edges, not the size: x = -0.25 with width 1 becomes x = 0 with width 0.75.
void Camera::setViewportRect(Rect r) {
    float x0 = std::clamp(r.x, 0.f, 1.f), y0 = std::clamp(r.y, 0.f, 1.f);
    float x1 = std::clamp(r.x + r.width, 0.f, 1.f), y1 = std::clamp(r.y + r.height, 0.f, 1.f);
    viewport_ = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The viewport is worked out once from the current screen size, so this must be called again after
// a resize. On 1920x1080 a 4:3 target gives w = 0.75 and bars of 0.125 left and right.
void Camera::letterbox(float target) {
    const Screen& s = Screen::of(world());
    float screenAspect = static_cast<float>(s.width()) / static_cast<float>(std::max(1, s.height()));
    if (target <= 0) return;
    if (screenAspect > target) {
        float w = target / screenAspect;
        setViewportRect({(1 - w) / 2, 0, w, 1});
    } else {
        float h = screenAspect / target;
        setViewportRect({0, (1 - h) / 2, 1, h});
    }
}

Rect Camera::pixelRect() const {
    const Screen& s = Screen::of(world());
    float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
    return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.f;
}

float Camera::orthographicSize() const { return std::max(size_, minimumHalfWidth_ / aspect()); }

float Camera::pixelsPerUnit() const { return pixelRect().height / (2 * orthographicSize()); }

namespace {
Vec2 rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Vec3 Camera::worldToViewportPoint(Vec3 w) const {
    Vec3 p = transform().position();
    Vec2 local = rotate({w.x - p.x, w.y - p.y}, -transform().rotationZ());
    float halfH = orthographicSize(), halfW = halfH * aspect();
    return {local.x / halfW * 0.5f + 0.5f, local.y / halfH * 0.5f + 0.5f, w.z - p.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 w) const {
    Vec3 v = worldToViewportPoint(w);
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 s) const {
    Rect r = pixelRect();
    Vec3 p = transform().position();
    if (r.width <= 0 || r.height <= 0) return {p.x, p.y, p.z + s.z};
    float halfH = orthographicSize(), halfW = halfH * aspect();
    Vec2 local{((s.x - r.x) / r.width - 0.5f) * 2 * halfW, ((s.y - r.y) / r.height - 0.5f) * 2 * halfH};
    Vec2 world = rotate(local, transform().rotationZ());
    return {p.x + world.x, p.y + world.y, p.z + s.z};
}

Ray Camera::screenPointToRay(Vec2 s) const { return {screenToWorldPoint({s.x, s.y, 0}), {0, 0, 1}}; }

}  // namespace engine
