#pragma once
// Game 3 of the first chapter: which fruit comes next in the row of jars? Tap the crate that holds it.
#include <array>
#include <string_view>

#include "content/demo/games/game_table.h"

namespace engine {
class World;
}

namespace demo::games::jars {

// The catalogue fruits on the jars and crates, in the same order on both.
inline constexpr std::array<std::string_view, 10> kJarsFruits{"mar",     "para",   "banana", "portocala", "struguri",
                                                              "capsuna", "cirese", "pepene", "ananas",    "kiwi"};
// Level 0: three different fruits; level 1: x, y, y; level 2: four different fruits. The crates hold
// the unit and a stranger on the first two levels, the unit alone on the last.
inline constexpr std::array<int, 3> kJarsUnitLengths{3, 3, 4};
inline constexpr int kJarsJarCount = 8;
inline constexpr int kJarsShownJars = 5;
inline constexpr int kJarsCrateCount = 4;
inline constexpr int kJarsHearts = 3;

void buildJarsScene(engine::World& world);

}  // namespace demo::games::jars
