#pragma once
// Taps on scene objects as a child would: a touch down and up at the object's place on the screen.
// The demo's game drivers, the autoplay road and the end-to-end tests all tap through this.
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace demo {

// Taps the world point; false without a main camera.
bool tapWorldPoint(engine::World& world, engine::Vec3 point);
// Taps the active object of that name; false when there is none.
bool tapObject(engine::World& world, std::string_view name);

}  // namespace demo
