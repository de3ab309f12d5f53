#pragma once
// Where a collider's frame sits in the world: position and z rotation (scale is baked into the shape).
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

struct Pose2D {
    Vec2 position;
    float rotation = 0;  // degrees
    bool operator==(const Pose2D&) const = default;

    static Pose2D of(const Transform& t) { return {t.position().xy(), t.rotationZ()}; }

    Vec2 toWorld(Vec2 local) const { return position + rotate(local, rotation); }
    Vec2 toLocal(Vec2 world) const { return rotate(world - position, -rotation); }
    Vec2 directionToLocal(Vec2 dir) const { return rotate(dir, -rotation); }
    Vec2 directionToWorld(Vec2 dir) const { return rotate(dir, rotation); }

    static Vec2 rotate(Vec2 v, float degrees) {
        if (degrees == 0) return v;
        float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
        return {v.x * c - v.y * s, v.x * s + v.y * c};
    }
};

}  // namespace engine
