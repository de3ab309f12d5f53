/*
 * Turns the present state of the matching game into at most one tap per call. The driver finds the
 * controller, waits out the pause and hands over to playOneTap, which tries a tap on the elf, then
 * a wrong card, then the right one. Progress sits in a component inside the world, while the cards
 * are looked up afresh for each tap.
 */
#include "content/demo/games/matching/matching_driver.h"

#include <algorithm>

#include "content/demo/tap.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "src/games/matching/clickable_object_gameplay_manager.h"
#include "src/games/matching/clickable_object_sequence.h"
#include "src/games/matching/clickable_objects_game_controller.h"
#include "src/visual/object_sequence.h"

namespace demo::games::matching {

namespace {

// What the child has done so far in this scene; it goes with the scene.
class MatchingPlayState : public engine::Component {
public:
    MatchingPlay slips;
    double nextTapAt = 0;
    int questionSlipped = -1;  // `asked` of the question the last wrong card was tapped on
};

// The options are copied only when the component is created. Later calls return it with the counts
// as they stand, so a slip already made is not granted again.
MatchingPlayState& stateIn(engine::World& world, const MatchingPlay& play) {
    if (auto* state = world.findObjectOfType<MatchingPlayState>()) return *state;
    auto& state = world.createObject("MatchingPlayer").addComponent<MatchingPlayState>();
    state.slips = play;
    return state;
}

ClickableObjectGameplayManager* manager(engine::World& world) {
    return world.findObjectOfType<ClickableObjectGameplayManager>();
}

// The last line relies on cardsLive, which is false when there is no right card. With wrongCards =
// 1 the first question gets a wrong card and, while asked stays the same, the right one on the
// next tap.
bool playOneTap(engine::World& world, MatchingPlayState& state) {
    ClickableObjectGameplayManager* game = manager(world);
    ClickableObjectSequence* right = rightCard(world);
    if (!game || !cardsLive(world)) return false;
    engine::Vec3 overChar;
    if (state.slips.charTaps > 0 && pointOverChar(world, overChar)) {
        --state.slips.charTaps;
        return tapWorldPoint(world, overChar);
    }
    if (state.slips.wrongCards > 0 && state.questionSlipped != game->asked)
        if (ClickableObjectSequence* wrong = wrongCard(world)) {
            --state.slips.wrongCards;
            state.questionSlipped = game->asked;
            return tapCard(world, *wrong);
        }
    return tapCard(world, *right);
}

}  // namespace

// Cards are matched by child index, which works because the scene fills all the sequences from one
// list in one order.
ClickableObjectSequence* rightCard(engine::World& world) {
    ClickableObjectGameplayManager* game = manager(world);
    if (!game || !game->mainSpriteObject) return nullptr;
    for (const auto& card : game->clickableObjects)
        if (card && card->CurrentChildIndex() == game->mainSpriteObject->CurrentChildIndex()) return card.get();
    return nullptr;
}

ClickableObjectSequence* wrongCard(engine::World& world) {
    ClickableObjectGameplayManager* game = manager(world);
    const ClickableObjectSequence* right = rightCard(world);
    if (!game) return nullptr;
    for (const auto& card : game->clickableObjects)
        if (card && card.get() != right && card->CanClick) return card.get();
    return nullptr;
}

bool cardsLive(engine::World& world) {
    const ClickableObjectSequence* right = rightCard(world);
    return right && right->CanClick;
}

// The overlap runs from the larger of the two minimums to the smaller of the two maximums. Spans 0
// to 2 and 1 to 4 share 1 to 2, so the centre is 1.5. The point is written only on success.
bool pointOverChar(engine::World& world, engine::Vec3& point) {
    engine::GameObject* elf = world.find(ClickableObjectSequence::CHAR_COLLIDER_NAME);
    ClickableObjectGameplayManager* game = manager(world);
    const auto* elfCollider = elf ? elf->getComponent<engine::Collider2D>() : nullptr;
    if (!elfCollider || !game) return false;
    const engine::Bounds2D over = elfCollider->bounds();
    for (const auto& card : game->clickableObjects) {
        const auto* collider = card ? card->gameObject().getComponent<engine::Collider2D>() : nullptr;
        if (!collider) continue;
        const engine::Bounds2D under = collider->bounds();
        const engine::Vec2 min{std::max(over.min.x, under.min.x), std::max(over.min.y, under.min.y)};
        const engine::Vec2 max{std::min(over.max.x, under.max.x), std::min(over.max.y, under.max.y)};
        // Bounds that merely touch give min equal to max, which counts as no overlap.
        if (min.x >= max.x || min.y >= max.y) continue;
        const engine::Vec2 centre = (min + max) * 0.5f;
        point = {centre.x, centre.y, 0};
        return true;
    }
    return false;
}

bool tapCard(engine::World& world, const ClickableObjectSequence& card) {
    return tapWorldPoint(world, card.transform().position());
}

std::function<void(engine::World&)> matchingDriver(MatchingPlay play) {
    return [play](engine::World& world) {
        auto* game = world.findObjectOfType<ClickableObjectsGameController>();
        if (!game || game->gameIsDead) return;
        MatchingPlayState& state = stateIn(world, play);
        const double now = world.time().time;
        if (now < state.nextTapAt) return;
        // The pause starts only after a tap that reported success: tapped at 2.0, the next one
        // waits until 2.5.
        if (playOneTap(world, state)) state.nextTapAt = now + kTapPauseSeconds;
    };
}

void playMatching(engine::World& world) {
    static const auto driver = matchingDriver({.wrongCards = 1});
    driver(world);
}

}  // namespace demo::games::matching
