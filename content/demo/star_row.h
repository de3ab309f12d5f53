#pragma once
// The stars a child earned in a game, shown on its tile: three places, the earned ones gold.
#include <string>

#include "engine/core/math.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace demo {

// The best stars of the game scene (0 to 3) for the current child; 0 when no results are kept.
int bestStarsOf(const std::string& gameScene);

// Three stars in a row centred on `centre` (local to `parent`), `size` world units each, named
// `name` + "Earned" or "ToEarn" + their place (0 to 2).
void starRow(engine::World& world, engine::Transform& parent, const std::string& name, int stars, engine::Vec2 centre,
             float size, int order);

}  // namespace demo
