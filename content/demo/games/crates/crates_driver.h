#pragma once
// Plays the letter crates as a child would, one tap at a time through the screen: for every picture
// the crate of its first letter is opened while the picture rides towards it. The options add the
// slips a child makes.
#include <functional>

namespace engine {
class World;
}

namespace demo::games::crates {

struct CratesPlay {
    int wrongCratesFirst = 0;  // pictures for which a crate of another letter is opened first
    int missedPictures = 0;    // pictures left to ride to the end of the road, no crate opened
};

inline constexpr double kCratesTapPauseSeconds = 0.8;

// A driver for `AutoplayRoad::GameDriver`: called again and again while the scene stays.
std::function<void(engine::World&)> cratesDriver(CratesPlay play);
// The road's player: wins, after opening one wrong crate.
void playCrates(engine::World& world);

}  // namespace demo::games::crates
