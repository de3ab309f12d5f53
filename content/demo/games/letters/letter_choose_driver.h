#pragma once
// Plays the letter choice game as a child would, through the screen: waits for the cards to fade in,
// puts the finger on a card and hears its word, slides on to the next card while the word has not
// the letter, and lifts the finger on a card whose word has it. The options add slips.
#include <functional>

#include "engine/core/math.h"

namespace engine {
class World;
}
class A_LetterElement;

namespace demo::games::letters {

struct LetterChoosePlay {
    int wrongCards = 0;  // cards without the letter tapped, one per set at most
};

inline constexpr double kChooseHearSeconds = 0.6;  // over a card before tapping it

// The card's word has the game's letter, as the child hears it.
bool cardHasLetter(engine::World& world, const A_LetterElement& card);
// The child's finger on the screen: put down, slid while down, lifted (the card under it takes the
// tap). Each is false without a camera.
bool fingerDown(engine::World& world, engine::Vec3 point);
bool fingerSlide(engine::World& world, engine::Vec3 point);
bool fingerUp(engine::World& world, engine::Vec3 point);

// A driver for `AutoplayRoad::GameDriver`: called again and again while the scene stays.
std::function<void(engine::World&)> letterChooseDriver(LetterChoosePlay play);
// The road's player: wins, after one wrong card.
void playLetterChoose(engine::World& world);

}  // namespace demo::games::letters
