#pragma once
// Each game of the table with the function that builds its scene and the one that plays it on the
// road (written by the build from games.txt as game_functions.cpp).
#include <functional>
#include <span>
#include <string>

#include "content/demo/games/game_facts.h"

namespace engine {
class World;
}

namespace demo::games {

// Builds a scene of a game kind from its level file (relative to the pack folder; empty for a kind
// whose content is still in its builder).
using SceneBuilder = std::function<void(engine::World&, const std::string& level)>;
inline SceneBuilder sceneBuilder(void (*build)(engine::World&, const std::string&)) { return build; }
inline SceneBuilder sceneBuilder(void (*build)(engine::World&)) {
    return [build](engine::World& world, const std::string&) { build(world); };
}

struct GameFunctions {
    const GameFacts& facts;
    SceneBuilder build;
    void (*play)(engine::World&);
};

std::span<const GameFunctions> gameFunctions();

}  // namespace demo::games
