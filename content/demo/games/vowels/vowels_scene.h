#pragma once
// Game 1 of the first chapter: count the vowels of the picture's word and tap the wand with that number.
#include <array>
#include <string_view>

#include "content/demo/games/game_table.h"

namespace engine {
class World;
}

namespace demo::games::vowels {

// The catalogue words the game asks about: one to four vowels, each vowel its own syllable, so the
// count a child hears is the count of letters.
inline constexpr std::array<std::string_view, 23> kVowelsWords{
    "mar",   "melc",   "cal",        "lup",      "urs",      "tren",      "vulpe",    "vaca",
    "balon", "casa",   "luna",       "morcov",   "banana",   "pisica",    "elefant",  "masina",
    "avion", "salata", "castravete", "buburuza", "veverita", "televizor", "bicicleta"};
inline constexpr int kVowelsPicturesPerGame = 5;
inline constexpr int kVowelsHearts = 3;
inline constexpr int kVowelsWandCount = 4;

void buildVowelsScene(engine::World& world);

}  // namespace demo::games::vowels
