#pragma once
// Plays the soccer teams as a child would, one tap at a time through the screen: the short side,
// bench players onto it until both teams are equal, the check button; then the next pitch. The
// options add the slips a child makes.
#include <functional>

namespace engine {
class World;
}

namespace demo::games::soccer {

struct SoccerPlay {
    int wrongSides = 0;       // pitches on which the full side is tapped first
    int unequalChecks = 0;    // checks tapped while the teams still differ
    int playersSentBack = 0;  // short-team players sent to the bench before filling the team
};

inline constexpr double kTapPauseSeconds = 0.5;

// A driver for `AutoplayRoad::GameDriver`: called again and again while the scene stays.
std::function<void(engine::World&)> soccerDriver(SoccerPlay play);
// The road's player: wins, after one wrong side.
void playSoccer(engine::World& world);

}  // namespace demo::games::soccer
