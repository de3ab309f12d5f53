#pragma once
// Game 7 of the demo, the letter crates: a picture rides a winding road past five lettered crates;
// the child opens the crate of the word's first letter before the picture gets there.
#include <array>
#include <string_view>

#include "content/demo/games/game_table.h"

namespace engine {
class World;
}

namespace demo::games::crates {

inline constexpr int kCratesPicturesPerGame = 5;  // `elementsToAsk`: each letter once
// The whole road, at a small child's pace: slow enough to hear the word and find the crate.
inline constexpr float kCratesRideSeconds = 45;

// The pictures of each letter of the crates, in the crates' letter order (m, l, t, a, s).
inline constexpr std::array<std::array<std::string_view, 4>, 5> kCratesPictures{{
    {"mar", "minge", "masina", "melc"},
    {"leu", "lapte", "luna", "lalea"},
    {"tren", "tort", "toba", "tigru"},
    {"albina", "avion", "ananas", "arici"},
    {"soare", "sanie", "scaun", "stea"},
}};

void buildCratesScene(engine::World& world);

}  // namespace demo::games::crates
