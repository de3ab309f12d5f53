#pragma once
// A vowels scene: count the vowels of the picture's word and tap the wand with that number. Its
// words, counts, clips and pace come from its level file (vowels_level.h).
#include <filesystem>
#include <string>

#include "content/demo/games/vowels/vowels_level.h"

namespace engine {
class World;
}

namespace demo::games::vowels {

// `level`: the level file, relative to the pack folder (the world's assets).
void buildVowelsScene(engine::World& world, const std::string& level);
void buildVowelsLevel(engine::World& world, const VowelsLevel& level);
// Throws std::runtime_error naming the file and its first fault.
VowelsLevel readVowelsLevelFile(const std::filesystem::path& file);

}  // namespace demo::games::vowels
