#pragma once
// Plays the letter sorting game as a child would, through the screen: waits for the picture to land,
// listens to its word and taps Kavo when the word has the letter, the basket when not. The options
// add slips.
#include <functional>

namespace engine {
class World;
}
class L_LetterSequenceSpawner;

namespace demo::games::letters {

struct LetterSortPlay {
    int wrongPlaces = 0;  // pictures first given to the wrong place
};

inline constexpr double kSortTapPauseSeconds = 0.5;

// The place the picture shown belongs to, as the child hears its word (1 Kavo, 0 the basket); -1
// while no picture is there.
int rightPlaceOfShownPicture(engine::World& world, const L_LetterSequenceSpawner& spawner);
bool tapPlace(engine::World& world, const L_LetterSequenceSpawner& spawner, int place);

// A driver for `AutoplayRoad::GameDriver`: called again and again while the scene stays.
std::function<void(engine::World&)> letterSortDriver(LetterSortPlay play);
// The road's player: wins, after one wrong place.
void playLetterSort(engine::World& world);

}  // namespace demo::games::letters
