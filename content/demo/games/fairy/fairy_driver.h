#pragma once
// Plays the fairy game as a child would, through real taps on the cards.
#include <vector>

namespace engine {
class World;
}
class FairyElement;
class FairySort;

namespace demo::games::fairy {

// The game's rules in the open scene, or null.
FairySort* fairySortIn(engine::World& world);
// The cards still in play that show a good (or a bad) picture and can be tapped.
std::vector<FairyElement*> fairyCardsInPlay(engine::World& world, bool good);
// Taps the card where it is on the screen.
void tapFairyCard(engine::World& world, const FairyElement& card);

// Wins: once the cards have landed, taps a good card; one tap at a time, whenever called.
void playFairy(engine::World& world);

}  // namespace demo::games::fairy
