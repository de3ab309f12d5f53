#include "content/demo/games/leaves/leaves_driver.h"

#include <vector>

#include "content/demo/tap.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "src/games/leaves/leaf.h"
#include "src/games/leaves/leaf_game_main.h"
#include "src/games/leaves/leaf_spawner.h"

namespace demo::games::leaves {

namespace {

// What the child has done so far in this scene; it goes with the scene.
class LeavesPlayState : public engine::Component {
public:
    LeavesPlay slips;
    double nextTapAt = 0;
    engine::Ref<Leaf> tapAgain;  // a double tap's second tap
};

LeavesPlayState& stateIn(engine::World& world, const LeavesPlay& play) {
    if (auto* state = world.findObjectOfType<LeavesPlayState>()) return *state;
    auto& state = world.createObject("LeavesPlayer").addComponent<LeavesPlayState>();
    state.slips = play;
    return state;
}

bool reachable(const Leaf& leaf) {
    const engine::Vec3 at = leaf.transform().position();
    return leaf.falling() && at.y < kLeafReachTop && at.y > -4.5f && at.x > -6.5f && at.x < 6.5f;
}

std::vector<Leaf*> reachableLeaves(engine::World& world, bool right) {
    std::vector<Leaf*> found;
    for (Leaf* leaf : world.findObjectsOfType<Leaf>())
        if (reachable(*leaf) && (leaf->LetterIndex() == 0) == right) found.push_back(leaf);
    return found;
}

bool tap(engine::World& world, const Leaf* leaf) { return leaf && tapWorldPoint(world, leaf->transform().position()); }

bool playOneTap(engine::World& world, LeavesPlayState& state, const LeafSpawner& spawner) {
    if (Leaf* again = state.tapAgain.get()) {
        state.tapAgain.reset();
        return tap(world, again);
    }
    if (state.slips.wrongLeaves > 0) {
        const std::vector<Leaf*> wrong = reachableLeaves(world, false);
        if (wrong.empty()) return false;
        --state.slips.wrongLeaves;
        return tap(world, wrong.front());
    }
    const std::vector<Leaf*> right = reachableLeaves(world, true);
    if (right.empty()) return false;
    // Two right leaves grabbed one right after the other: the second makes the tenth while the first
    // is still on its way to the basket.
    const bool lastTwo = spawner.collectet_T_Letters + 2 >= spawner.max_T_LettersToCollect;
    if (lastTwo && state.slips.grabTwoAtTheEnd) {
        if (right.size() < 2) return false;
        state.slips.grabTwoAtTheEnd = false;
        state.tapAgain.reset(right[1]);
        return tap(world, right[0]);
    }
    if (state.slips.doubleTaps > 0) {
        --state.slips.doubleTaps;
        state.tapAgain.reset(right.front());
    }
    return tap(world, right.front());
}

}  // namespace

std::function<void(engine::World&)> leavesDriver(LeavesPlay play) {
    return [play](engine::World& world) {
        auto* game = world.findObjectOfType<LeafGameMain>();
        if (!game || game->gameIsDead || !game->leafSpawner || game->leafSpawner->GameIsDead) return;
        LeavesPlayState& state = stateIn(world, play);
        const double now = world.time().time;
        if (now < state.nextTapAt) return;
        // A double tap's second tap follows at once; other taps come at a child's pace.
        if (playOneTap(world, state, *game->leafSpawner))
            state.nextTapAt = now + (state.tapAgain ? 0.1 : kLeafTapPauseSeconds);
    };
}

void playLeaves(engine::World& world) {
    static const auto driver = leavesDriver({.wrongLeaves = 1});
    driver(world);
}

}  // namespace demo::games::leaves
