#pragma once
// Plays the fairy way as a child would, one tap at a time through the screen: at every point the
// signpost with the lesson's letter, once both have flown out. The options add the slips a child makes.
#include <functional>

namespace engine {
class World;
}

namespace demo::games::fairy_way {

struct FairyWayPlay {
    int wrongArrows = 0;  // points at which the other signpost is tapped first
};

inline constexpr double kFairyWayTapPauseSeconds = 0.6;

// A driver for `AutoplayRoad::GameDriver`: called again and again while the scene stays.
std::function<void(engine::World&)> fairyWayDriver(FairyWayPlay play);
// The road's player: wins, after one wrong signpost.
void playFairyWay(engine::World& world);

}  // namespace demo::games::fairy_way
