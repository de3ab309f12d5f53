/*
 * Plays by polling: each call looks for a point whose right signpost has come to rest and taps
 * there once at most, or returns. Calls made while the fairy flies, after the game is dead or
 * during the pause do nothing. The slips left and the time of the next tap live in a component in
 * the scene, so the driver function itself keeps only its options.
 */
#include "content/demo/games/fairy_way/fairy_way_driver.h"

#include "content/demo/tap.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "src/games/fairy_way/i_arrow_mouse_event_system.h"
#include "src/games/fairy_way/i_arrow_sequence.h"
#include "src/games/fairy_way/i_connection_point.h"
#include "src/games/fairy_way/i_fairy.h"
#include "src/games/fairy_way/i_fairy_start.h"

namespace demo::games::fairy_way {

namespace {

// What the child has done so far in this scene; it goes with the scene.
class FairyWayPlayState : public engine::Component {
public:
    FairyWayPlay slips;
    // The point of the latest wrong tap. With wrongArrows 1, the first point gets the wrong
    // signpost, and the next tap there goes to the right one.
    engine::Ref<I_ConnectionPoint> slippedAt;
    double nextTapAt = 0;
};

// `play` counts only when the state is first created; later calls in the same scene go on with the
// slips that remain.
FairyWayPlayState& stateIn(engine::World& world, const FairyWayPlay& play) {
    if (auto* state = world.findObjectOfType<FairyWayPlayState>()) return *state;
    auto& state = world.createObject("FairyWayPlayer").addComponent<FairyWayPlayState>();
    state.slips = play;
    return state;
}

// A signpost that takes taps and has flown to its place.
bool ready(const I_ArrowSequence* arrow) {
    return arrow && arrow->gameObject().activeInHierarchy() &&
           arrow->gameObject().getComponent<I_ArrowMouseEventSystem>() &&
           !engine::tweens::isTweening(arrow->gameObject());
}

I_ConnectionPoint* waitingPoint(const I_FairyStart& game) {
    for (const auto& point : game._allConnectionPoints)
        if (point && point->enabled() && point->RightArrowIndex() >= 0 &&
            ready(point->_referenceArrows[static_cast<std::size_t>(point->RightArrowIndex())].get()))
            return point.get();
    return nullptr;
}

}  // namespace

std::function<void(engine::World&)> fairyWayDriver(FairyWayPlay play) {
    return [play](engine::World& world) {
        auto* game = world.findObjectOfType<I_FairyStart>();
        if (!game || game->gameIsDead || !game->_fairy || game->_fairy->Flying()) return;
        I_ConnectionPoint* point = waitingPoint(*game);
        if (!point) return;
        FairyWayPlayState& state = stateIn(world, play);
        const double now = world.time().time;
        if (now < state.nextTapAt) return;
        const auto right = static_cast<std::size_t>(point->RightArrowIndex());
        I_ArrowSequence* tapped = point->_referenceArrows[right].get();
        if (state.slips.wrongArrows > 0 && state.slippedAt.get() != point &&
            ready(point->_referenceArrows[1 - right].get())) {
            --state.slips.wrongArrows;
            state.slippedAt.reset(point);
            tapped = point->_referenceArrows[1 - right].get();
        }
        // Only a tap that reports success starts the pause; after a failed one the next call may
        // try again at once.
        if (tapWorldPoint(world, tapped->transform().position())) state.nextTapAt = now + kFairyWayTapPauseSeconds;
    };
}

void playFairyWay(engine::World& world) {
    static const auto driver = fairyWayDriver({.wrongArrows = 1});
    driver(world);
}

}  // namespace demo::games::fairy_way
