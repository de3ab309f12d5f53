#pragma once
// Plays the kitchen as a child would, one tap at a time through the screen: the ingredients of each
// order from the counter, then the hand that says whether the dish is healthy. The options add the
// slips a child makes.
#include <functional>

namespace engine {
class World;
}

namespace demo::games::kitchen {

struct KitchenPlay {
    int wrongProducts = 0;         // wrong products tapped before the right ones, over the game
    int wrongHands = 0;            // judging screens answered first with the wrong hand
    int productsWhileJudging = 0;  // judging screens on which a counter product is tapped first
    int productsAfterDish = 0;     // dishes after whose last ingredient another product is tapped
    int otherHandAfterRight = 0;   // judging screens whose other hand is tapped after the right one
};

inline constexpr double kTapPauseSeconds = 0.6;

// A driver for `AutoplayRoad::GameDriver`: called again and again while the scene stays.
std::function<void(engine::World&)> kitchenDriver(KitchenPlay play);
// The road's player: wins, after one wrong hand.
void playKitchen(engine::World& world);

}  // namespace demo::games::kitchen
