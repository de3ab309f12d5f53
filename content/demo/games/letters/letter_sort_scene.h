#pragma once
// Game 6 of the first chapter, "cap1game6": one picture at a time drops in and its word is spoken; the
// child gives it to Kavo when the word has the sound r and puts it in the basket when it has not.
#include <array>
#include <string_view>

#include "content/demo/games/game_table.h"

namespace engine {
class World;
}

namespace demo::games::letters {

inline constexpr std::string_view kLetterSortLetter = "r";
inline constexpr int kLetterSortHearts = 3;
inline constexpr int kLetterSortToAsk = 10;

// More words with the letter than the game's order asks, so the game ends on its count of answers;
// the words without it cover every wrong entry of the order.
inline constexpr std::array<std::string_view, 12> kLetterSortRight{
    "mar", "para", "portocala", "struguri", "morcov", "iepure", "tigru", "porc", "zebra", "tren", "floare", "carte"};
inline constexpr std::array<std::string_view, 8> kLetterSortWrong{"banana", "pisica", "vulpe", "melc",
                                                                  "vaca",   "cal",    "lup",   "casa"};

void buildLetterSortScene(engine::World& world);

}  // namespace demo::games::letters
