#pragma once
// Game 10 of the demo, the bear's places: a bedroom, a living room and a yard with marked places;
// a voice asks to take the bear on, under, next to or into something and the child taps the place.
#include <array>

#include "content/demo/games/game_table.h"

namespace engine {
class World;
}

namespace demo::games::bear {

inline constexpr int kBearHearts = 3;
// Sets after the first: three sets, up to two questions each.
inline constexpr int kBearSetsAfterFirst = 2;

void buildBearScene(engine::World& world);

}  // namespace demo::games::bear
