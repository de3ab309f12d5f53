#pragma once
// A falling leaves scene: leaves with letters drift down; the child catches the leaves with the
// lesson's letter into the basket. Its letters, pictures, counts and pace come from its level file
// (leaves_level.h).
#include <filesystem>
#include <string>

#include "content/demo/games/leaves/leaves_level.h"

namespace engine {
class World;
}

namespace demo::games::leaves {

// `level`: the level file, relative to the pack folder (the world's assets).
void buildLeavesScene(engine::World& world, const std::string& level);
void buildLeavesLevel(engine::World& world, const LeavesLevel& level);
// Throws std::runtime_error naming the file and its first fault.
LeavesLevel readLeavesLevelFile(const std::filesystem::path& file);

}  // namespace demo::games::leaves
