#pragma once
// Game 5 of the first chapter, "cap1game5": a row of picture cards fades in; the child taps the ones
// whose word has the sound m, hearing each word by moving over its card, and Kavo reacts.
#include <array>
#include <string_view>

#include "content/demo/games/game_table.h"

namespace engine {
class World;
}

namespace demo::games::letters {

inline constexpr std::string_view kLetterChooseLetter = "m";
inline constexpr int kLetterChooseCards = 4;
inline constexpr int kLetterChooseHearts = 3;

// Catalogue pictures whose words have the letter, and words without it (enough for every wrong card
// of a set).
inline constexpr std::array<std::string_view, 8> kLetterChooseRight{"mar",    "melc",   "morcov",  "minge",
                                                                    "masina", "lamaie", "umbrela", "maimuta"};
inline constexpr std::array<std::string_view, 10> kLetterChooseWrong{"para", "pisica", "vulpe", "cal",  "ceas",
                                                                     "kiwi", "lup",    "vaca",  "toba", "ou"};

void buildLetterChooseScene(engine::World& world);

}  // namespace demo::games::letters
