#pragma once
// Game 14 of the demo, the garden: each flower bed belongs to a character; a flower blinks and the
// child taps the watering can of the character it belongs to. Two gardens, side by side.
#include <string_view>

#include "content/demo/games/game_table.h"

namespace engine {
class World;
}

namespace demo::games::garden {

inline constexpr int kGardens = 2;
inline constexpr int kGardenFlowersAfterFirst = 2;  // `toAsk`: three flowers in every garden
inline constexpr int kGardenHearts = 3;
inline constexpr float kGardenStep = 19.2f;  // one painted garden wide: the gardens touch
// The cans' owners, by their pictures' names, left to right.
inline constexpr std::string_view kCanOwners[] = {"elf", "zana", "urs", "soarece"};

void buildGardenScene(engine::World& world);

}  // namespace demo::games::garden
