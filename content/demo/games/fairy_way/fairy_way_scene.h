#pragma once
// Game 8 of the demo, the fairy way: the fairy crosses a map from point to point; at each point two
// signposts fly out and the child taps the one with the lesson's letter to show her the way.
#include <array>

#include "content/demo/games/game_table.h"

namespace engine {
class World;
}

namespace demo::games::fairy_way {

// The signposts' letters, child k showing letter k; the lesson's letter is the last (index 5).
inline constexpr std::array<const char*, 6> kFairyWayLetters{"a", "l", "t", "s", "o", "m"};
inline constexpr int kFairyWayLessonLetter = 5;
inline constexpr int kFairyWayPointsToGoal = 3;  // signposts the fairy follows from a first point
inline constexpr float kFairyFlightSeconds = 2;

void buildFairyWayScene(engine::World& world);

}  // namespace demo::games::fairy_way
