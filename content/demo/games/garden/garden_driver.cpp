/*
 * Each call makes at most one tap: it finds the running game and its selected flower, waits out
 * camera moves and the pause, then picks a can. The slips still to be made live in a component
 * inside the world, so a driver reused for a new scene starts with its full allowance again.
 */
#include "content/demo/games/garden/garden_driver.h"

#include "content/demo/tap.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "src/games/garden/can_holder.h"
#include "src/games/garden/flower.h"
#include "src/games/garden/flower_membership.h"
#include "src/games/garden/garden_flower.h"

namespace demo::games::garden {

namespace {

// What the child has done so far in this scene; it goes with the scene.
class GardenPlayState : public engine::Component {
public:
    GardenPlay slips;
    // World time before which no further tap is made.
    double nextTapAt = 0;
    engine::Ref<Flower> slippedOn;  // the flower a wrong can was tapped at
    engine::Ref<CanHolder> wrongCan, tappedInFlight;
    int wrongTapsLeft = 0;
};

// The options are copied in only when the state is created; later calls count down what is left.
GardenPlayState& stateIn(engine::World& world, const GardenPlay& play) {
    if (auto* state = world.findObjectOfType<GardenPlayState>()) return *state;
    auto& state = world.createObject("GardenPlayer").addComponent<GardenPlayState>();
    state.slips = play;
    return state;
}

// The first can of that owner, or with `theirs` false the first can of anyone else. Null entries
// are skipped.
CanHolder* canOf(const FlowerMembership& game, const std::string& owner, bool theirs) {
    for (const auto& can : game.cans)
        if (can && (can->charName == owner) == theirs) return can.get();
    return nullptr;
}

CanHolder* flyingCan(const FlowerMembership& game) {
    for (const auto& can : game.cans)
        if (can && can->flying()) return can.get();
    return nullptr;
}

// A missing can counts as no tap.
bool tap(engine::World& world, const CanHolder* can) {
    return can && tapWorldPoint(world, can->transform().position());
}

bool playOneTap(engine::World& world, GardenPlayState& state, const FlowerMembership& game, Flower& flower) {
    if (CanHolder* flying = flyingCan(game)) {
        // Remembering the flying can limits this slip to one tap per flight, though calls keep
        // coming.
        if (state.slips.tapsDuringFlight <= 0 || state.tappedInFlight.get() == flying) return false;
        --state.slips.tapsDuringFlight;
        state.tappedInFlight.reset(flying);
        return tap(world, canOf(game, flower.membershipName, false));
    }
    if (game.inTransition()) return false;
    // A new flower uses up one wrong can. With wrongCans and sameWrongAgain both 1, the first
    // flower gets the same wrong can twice, then the right one.
    if (state.slippedOn.get() != &flower && state.slips.wrongCans > 0) {
        --state.slips.wrongCans;
        state.slippedOn.reset(&flower);
        state.wrongCan.reset(canOf(game, flower.membershipName, false));
        state.wrongTapsLeft = 1;
        if (state.slips.sameWrongAgain > 0) {
            --state.slips.sameWrongAgain;
            state.wrongTapsLeft = 2;
        }
    }
    if (state.slippedOn.get() == &flower && state.wrongTapsLeft > 0) {
        --state.wrongTapsLeft;
        return tap(world, state.wrongCan.get());
    }
    return tap(world, canOf(game, flower.membershipName, true));
}

}  // namespace

std::function<void(engine::World&)> gardenDriver(GardenPlay play) {
    return [play](engine::World& world) {
        auto* game = world.findObjectOfType<FlowerMembership>();
        if (!game || game->gameIsDead) return;
        Flower* flower = game->currentGarden ? game->currentGarden->SelectedFlower() : nullptr;
        // Taps wait for the camera to settle on the garden.
        if (!flower || (game->cam && engine::tweens::isTweening(*game->cam))) return;
        GardenPlayState& state = stateIn(world, play);
        const double now = world.time().time;
        // Only a tap that succeeded starts the pause, so after a failed one the next call tries
        // again.
        if (now < state.nextTapAt) return;
        if (playOneTap(world, state, *game, *flower)) state.nextTapAt = now + kGardenTapPauseSeconds;
    };
}

void playGarden(engine::World& world) {
    // Built on the first call and kept; it holds nothing that changes between scenes.
    static const auto driver = gardenDriver({.wrongCans = 1});
    driver(world);
}

}  // namespace demo::games::garden
