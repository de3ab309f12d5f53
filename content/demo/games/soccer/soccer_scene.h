#pragma once
// Game 9 of the demo, the soccer teams: one team is short of players; the child finds it, brings
// players from the bench until both teams are equal and checks. Three pitches, side by side.
#include "content/demo/games/game_table.h"

namespace engine {
class World;
}

namespace demo::games::soccer {

inline constexpr int kSoccerPitchesAfterFirst = 2;  // `toAsk`
inline constexpr int kSoccerSidePlayers = 6;
inline constexpr int kSoccerBenchPlayers = 6;
inline constexpr float kSoccerPitchStep = 19.2f;  // one painted pitch wide: the pitches touch

void buildSoccerScene(engine::World& world);

}  // namespace demo::games::soccer
