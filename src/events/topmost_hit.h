#pragma once
// The clickable collider under a screen point.
#include "engine/core/math.h"

namespace engine {
class Collider2D;
class World;
}  // namespace engine

namespace VimoUtils::Events {

// Casts from the main camera through the point and keeps the hit drawn on top. Null when nothing is
// hit, the topmost hit's object is inactive, or there is no camera to cast from.
engine::Collider2D* findTopmostHit(engine::World& world, engine::Vec3 screenPosition);

}  // namespace VimoUtils::Events
