#pragma once
// Plays the hiding mouse game as a child would, one tap at a time through the screen: once the
// question has been asked, taps the furniture it names. The options add the slips a child makes.
#include <functional>
#include <vector>

namespace engine {
class World;
}
class ClickableObject;
class MouseLevel;

namespace demo::games::mouse {

struct MousePlay {
    int wrongPlaces = 0;    // rooms in which a wrong place is tapped first
    int repeatedWrong = 0;  // of those, rooms in which that wrong place is tapped a second time
};

inline constexpr double kTapPauseSeconds = 0.6;

// The room shown now; null before the first and after the last.
MouseLevel* currentRoom(engine::World& world);
// The place the question names; null while nothing is asked.
ClickableObject* askedPlace(engine::World& world);
// Places of the current room other than the asked one.
std::vector<ClickableObject*> wrongPlaces(engine::World& world);
// The question is asked and the room's places take taps.
bool waitingForTap(engine::World& world);
bool tapPlace(engine::World& world, const ClickableObject& place);

// A driver for `AutoplayRoad::GameDriver`: called again and again while the scene stays.
std::function<void(engine::World&)> mouseDriver(MousePlay play);
// The road's player: wins, after one wrong place.
void playMouse(engine::World& world);

}  // namespace demo::games::mouse
