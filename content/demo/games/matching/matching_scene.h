#pragma once
// Game 11 of the demo, picture matching: an animal grows in the middle while four cards fly to the
// corners; the child taps the card with the same animal. The elf stands over one corner card.
#include <array>

#include "content/demo/games/game_table.h"

namespace engine {
class World;
}

namespace demo::games::matching {

inline constexpr int kMatchingHearts = 3;
inline constexpr int kMatchingQuestions = 4;  // `toAsk`
// The pictures of the cards and of the big picture, in the same order.
inline constexpr std::array kMatchingPictures{"pisica", "caine",   "iepure", "vulpe",
                                              "leu",    "elefant", "girafa", "pinguin"};

void buildMatchingScene(engine::World& world);

}  // namespace demo::games::matching
