#pragma once
// Plays the bear's places as a child would, one tap at a time through the screen: listens to the
// question and taps the place it names. The options add the slips a child makes.
#include <functional>
#include <vector>

namespace engine {
class World;
}
class ClickableShape;
class SetDefinition;

namespace demo::games::bear {

struct BearPlay {
    int wrongPlaces = 0;      // wrong places tapped before the right one, over the game
    int tapsWhileAsking = 0;  // questions during which the right place is tapped before it ends
};

inline constexpr double kTapPauseSeconds = 0.6;

// The set shown now; null before the game has drawn one.
SetDefinition* currentSet(engine::World& world);
// The places of the current set a child still sees (not dissolved).
std::vector<ClickableShape*> visiblePlaces(engine::World& world);
// The visible place the question names; null while nothing is asked.
ClickableShape* askedPlace(engine::World& world);
// A tap on the place where the child sees it.
bool tapPlace(engine::World& world, const ClickableShape& place);
// The question has been heard, the bear is at home and the screen takes taps.
bool waitingForTap(engine::World& world);

// A driver for `AutoplayRoad::GameDriver`: called again and again while the scene stays.
std::function<void(engine::World&)> bearDriver(BearPlay play);
// The road's player: wins, after one wrong place.
void playBear(engine::World& world);

}  // namespace demo::games::bear
