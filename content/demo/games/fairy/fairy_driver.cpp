/*
 * Plays the fairy game one tap at a time by reading the scene afresh on every call. playFairy
 * finds the rules through the "FairyGame" object, waits until they allow clicks, and taps the
 * first good card that is still tappable. The one thing kept between calls is the time of the last
 * tap.
 */
#include "content/demo/games/fairy/fairy_driver.h"

#include "content/demo/tap.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "src/games/fairy/fairy_element.h"
#include "src/games/fairy/fairy_sort.h"

namespace demo::games::fairy {

namespace {
constexpr int kGoodLook = 1;
// A tap takes two frames; a new one waits until the last has landed.
constexpr double kTapSpacingSeconds = 0.3;

bool tappable(const FairyElement& card) {
    const auto* collider = card.gameObject().getComponent<engine::Collider2D>();
    return collider && collider->enabled() && !card.collected;
}
}  // namespace

FairySort* fairySortIn(engine::World& world) {
    engine::GameObject* game = world.find("FairyGame");
    return game ? game->getComponent<FairySort>() : nullptr;
}

std::vector<FairyElement*> fairyCardsInPlay(engine::World& world, bool good) {
    std::vector<FairyElement*> cards;
    if (FairySort* sort = fairySortIn(world))
        for (const auto& card : sort->elementsSequence)
            if (card && tappable(*card) && (card->CurrentChildIndex() == kGoodLook) == good)
                cards.push_back(card.get());
    return cards;
}

void tapFairyCard(engine::World& world, const FairyElement& card) { tapWorldPoint(world, card.transform().position()); }

void playFairy(engine::World& world) {
    static double lastTapAt = -1;
    const double now = world.time().unscaledTime;
    // The static time outlives a scene. If a new world's clock starts again, say at 2 after a last
    // tap at 50, the first test fails and the tap is not held back for 48 seconds.
    if (now >= lastTapAt && now - lastTapAt < kTapSpacingSeconds) return;
    FairySort* sort = fairySortIn(world);
    if (!sort || !sort->CanClick) return;
    const auto good = fairyCardsInPlay(world, true);
    if (good.empty()) return;
    tapFairyCard(world, *good.front());
    lastTapAt = now;
}

}  // namespace demo::games::fairy
