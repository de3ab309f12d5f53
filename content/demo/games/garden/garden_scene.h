#pragma once
// A garden scene: each flower bed belongs to a character; a flower blinks and the child taps the
// watering can of the character it belongs to. The gardens stand side by side and the view moves
// on from one to the next. Its beds, cans, counts and pace come from its level file (garden_level.h).
#include <filesystem>
#include <string>

#include "content/demo/games/garden/garden_level.h"

namespace engine {
class World;
}

namespace demo::games::garden {

inline constexpr float kGardenStep = 19.2f;  // one painted garden wide: the gardens touch

// `level`: the level file, relative to the pack folder (the world's assets).
void buildGardenScene(engine::World& world, const std::string& level);
void buildGardenLevel(engine::World& world, const GardenLevel& level);
// Throws std::runtime_error naming the file and its first fault.
GardenLevel readGardenLevelFile(const std::filesystem::path& file);

}  // namespace demo::games::garden
