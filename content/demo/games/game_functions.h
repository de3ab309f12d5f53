#pragma once
// Each game of the table with the function that builds its scene and the one that plays it on the
// road (written by the build from games.txt as game_functions.cpp).
#include <span>

#include "content/demo/games/game_facts.h"

namespace engine {
class World;
}

namespace demo::games {

struct GameFunctions {
    const GameFacts& facts;
    void (*build)(engine::World&);
    void (*play)(engine::World&);
};

std::span<const GameFunctions> gameFunctions();

}  // namespace demo::games
