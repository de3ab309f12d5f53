#pragma once
// Game 12 of the demo, the hiding mouse: the camera goes from a bedroom to a living room to a yard;
// in each a voice says where the mouse hides and the child taps that piece of furniture.
#include "content/demo/games/game_table.h"

namespace engine {
class World;
}

namespace demo::games::mouse {

inline constexpr int kMouseHearts = 3;
inline constexpr int kMouseRooms = 3;
inline constexpr float kMouseRoomStep = 19.2f;  // one painted background wide: the rooms touch

void buildMouseScene(engine::World& world);

}  // namespace demo::games::mouse
