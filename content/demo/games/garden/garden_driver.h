#pragma once
// Plays the garden as a child would, one tap at a time through the screen: the can of the blinking
// flower's owner. The options add the slips a child makes.
#include <functional>

namespace engine {
class World;
}

namespace demo::games::garden {

struct GardenPlay {
    int wrongCans = 0;         // flowers at which a wrong can is tapped first
    int sameWrongAgain = 0;    // of those, flowers at which the same wrong can is tapped a second time
    int tapsDuringFlight = 0;  // flights during which another can is tapped
};

inline constexpr double kGardenTapPauseSeconds = 0.5;

// A driver for `AutoplayRoad::GameDriver`: called again and again while the scene stays.
std::function<void(engine::World&)> gardenDriver(GardenPlay play);
// The road's player: wins, after one wrong can.
void playGarden(engine::World& world);

}  // namespace demo::games::garden
