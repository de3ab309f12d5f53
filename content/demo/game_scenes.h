#pragma once
// The demo's difficulty choice, score scene and stand-in games.
#include <array>

namespace engine {
class World;
}

namespace demo {

struct DemoGameScene {
    int chapter;
    int game;
};

// The stand-in game scenes the demo playlists name (chapter 2's game is the exercise scene).
inline constexpr std::array<DemoGameScene, 1> kDemoGames{{{3, 4}}};
inline constexpr DemoGameScene kExerciseGame{2, 3};

void buildDifficultySelector(engine::World& world);
void buildOutro(engine::World& world);
void buildDemoGame(engine::World& world, int chapter, int game);

// The drivers a scripted child plays these scenes with (autoplay and the end-to-end tests).
void winDemoGame(engine::World& world);
void chooseMediumDifficulty(engine::World& world);
void continueFromOutro(engine::World& world);

}  // namespace demo
