#pragma once
// Plays the falling leaves as a child would, one tap at a time through the screen: it catches the
// falling leaves with the letter T. The options add the slips a child makes.
#include <functional>

namespace engine {
class World;
}

namespace demo::games::leaves {

struct LeavesPlay {
    int wrongLeaves = 0;  // leaves with another letter tapped, one each before the right ones
    int doubleTaps = 0;   // right leaves tapped twice in a row
    // The last two right leaves are tapped right after each other, as a child grabbing two.
    bool grabTwoAtTheEnd = false;
};

inline constexpr double kLeafTapPauseSeconds = 0.4;
inline constexpr float kLeafReachTop = 3.2f;  // leaves are tapped once below the frame's buttons

// A driver for `AutoplayRoad::GameDriver`: called again and again while the scene stays.
std::function<void(engine::World&)> leavesDriver(LeavesPlay play);
// The road's player: wins, after one wrong leaf.
void playLeaves(engine::World& world);

}  // namespace demo::games::leaves
