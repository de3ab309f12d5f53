#pragma once
// Plays the picture matching game as a child would, one tap at a time through the screen: once the
// cards have landed, taps the card with the big picture. The options add the slips a child makes.
#include <functional>

namespace engine {
class World;
struct Vec3;
}  // namespace engine
class ClickableObjectSequence;

namespace demo::games::matching {

struct MatchingPlay {
    int wrongCards = 0;  // questions on which a wrong card is tapped first
    int charTaps = 0;    // taps on the elf where he stands over a card
};

inline constexpr double kTapPauseSeconds = 0.5;

// The card that shows the big picture; null before the first question.
ClickableObjectSequence* rightCard(engine::World& world);
// A card that does not; null when every other card was already tapped.
ClickableObjectSequence* wrongCard(engine::World& world);
// The cards have landed and take taps.
bool cardsLive(engine::World& world);
// A point on a card that the elf covers; false when the elf covers none.
bool pointOverChar(engine::World& world, engine::Vec3& point);
bool tapCard(engine::World& world, const ClickableObjectSequence& card);

// A driver for `AutoplayRoad::GameDriver`: called again and again while the scene stays.
std::function<void(engine::World&)> matchingDriver(MatchingPlay play);
// The road's player: wins, after one wrong card.
void playMatching(engine::World& world);

}  // namespace demo::games::matching
