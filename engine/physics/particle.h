#pragma once
// One live particle of an effect, in world space. Plain data for the renderer.
#include "engine/core/math.h"

namespace engine {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 0;
    float age = 0;       // seconds lived
    float lifetime = 0;  // seconds it lives in all
};

}  // namespace engine
