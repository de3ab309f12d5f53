#pragma once
// Game 2 of the demo, the kitchen: a boy or a girl orders pizza or pancakes, the child picks the two
// ingredients from the counter, then tells whether the dish is healthy.
#include "content/demo/games/game_table.h"

namespace engine {
class World;
}

namespace demo::games::kitchen {

inline constexpr int kKitchenOrders = 4;

void buildKitchenScene(engine::World& world);

}  // namespace demo::games::kitchen
