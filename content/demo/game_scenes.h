#pragma once
// The demo's difficulty choice and score scene, and where its exercise game sits.

namespace engine {
class World;
}

namespace demo {

struct DemoGameScene {
    int chapter;
    int game;
};

// Chapter 2's game is the arithmetic exercise.
inline constexpr DemoGameScene kExerciseGame{2, 3};

void buildDifficultySelector(engine::World& world);
void buildOutro(engine::World& world);

// The drivers a scripted child plays these scenes with (autoplay and the end-to-end tests).
void chooseMediumDifficulty(engine::World& world);
void continueFromOutro(engine::World& world);

}  // namespace demo
