#pragma once
// Game 13 of the demo, the falling leaves: leaves with letters drift down; the child catches the
// leaves with the letter T into the basket. Ten caught leaves win.
#include "content/demo/games/game_table.h"

namespace engine {
class World;
}

namespace demo::games::leaves {

inline constexpr int kLeavesToCatch = 10;
inline constexpr int kLeavesHearts = 3;
// Child 0 is the lesson's letter.
inline constexpr const char* kLeafLetters[] = {"T", "M", "A", "S", "L", "O"};

void buildLeavesScene(engine::World& world);

}  // namespace demo::games::leaves
