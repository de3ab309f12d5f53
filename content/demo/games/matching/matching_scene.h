#pragma once
// A picture matching scene: a picture grows in the middle while four cards fly to the corners; the
// child taps the card with the same picture. A character stands over one corner card. Its pictures,
// counts and what is said come from its level file (matching_level.h).
#include <filesystem>
#include <string>

#include "content/demo/games/matching/matching_level.h"

namespace engine {
class World;
}

namespace demo::games::matching {

// `level`: the level file, relative to the pack folder (the world's assets).
void buildMatchingScene(engine::World& world, const std::string& level);
void buildMatchingLevel(engine::World& world, const MatchingLevel& level);
// Throws std::runtime_error naming the file and its first fault.
MatchingLevel readMatchingLevelFile(const std::filesystem::path& file);

}  // namespace demo::games::matching
