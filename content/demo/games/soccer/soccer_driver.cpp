/*
 * Makes at most one tap per call on the pitch the game holds at the moment. The driver lambda
 * finds the game, returns while the camera moves or the match is done, and then lets `playOneTap`
 * choose the target from the pitch's own state. What has to last between calls, such as the slips
 * left and the time of the next tap, lives in a component that is created in the world on first
 * use, so the lambda itself carries only the starting options.
 */
#include "content/demo/games/soccer/soccer_driver.h"

#include "content/demo/tap.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "src/games/soccer/soccer_team_controller.h"
#include "src/games/soccer/soccer_team_main.h"

namespace demo::games::soccer {

namespace {

using Players = Soccer_TeamController::Players;

// What the child has done so far in this scene; it goes with the scene.
class SoccerPlayState : public engine::Component {
public:
    SoccerPlay slips;
    double nextTapAt = 0;
    engine::Ref<Soccer_TeamController> wrongSideOn, uncheckedOn;
};

// `play` counts only when the state is created; later calls get the existing state with its slips
// partly used up.
SoccerPlayState& stateIn(engine::World& world, const SoccerPlay& play) {
    if (auto* state = world.findObjectOfType<SoccerPlayState>()) return *state;
    auto& state = world.createObject("SoccerPlayer").addComponent<SoccerPlayState>();
    state.slips = play;
    return state;
}

int playing(const Players& players) {
    int count = 0;
    for (const auto& player : players)
        if (player && player->gameObject().activeInHierarchy()) ++count;
    return count;
}

engine::GameObject* firstPlaying(const Players& players) {
    for (const auto& player : players)
        if (player && player->gameObject().activeInHierarchy()) return &player->gameObject();
    return nullptr;
}

bool tap(engine::World& world, engine::GameObject* object) {
    return object && tapWorldPoint(world, object->transform().position());
}

bool playOneTap(engine::World& world, SoccerPlayState& state, Soccer_TeamController& pitch) {
    if (!pitch.selected) {
        const int good = pitch.goodTargetIndex;
        if (good < 0) return false;
        // Remembering the pitch keeps this slip to one per pitch, so wrongSides = 2 is spent on
        // two pitches.
        if (state.slips.wrongSides > 0 && state.wrongSideOn.get() != &pitch) {
            state.wrongSideOn.reset(&pitch);
            --state.slips.wrongSides;
            // The sides are indices 0 and 1, so 1 - good is the other one.
            return tap(world, &pitch.clickableShapes[static_cast<std::size_t>(1 - good)]->gameObject());
        }
        return tap(world, &pitch.clickableShapes[static_cast<std::size_t>(good)]->gameObject());
    }
    // The good target is the short side, so the opposite team gives the number of players to
    // reach.
    const Players& full =
        pitch.goodTargetIndex == Soccer_TeamController::kLeft ? pitch.rightTeamPlayers : pitch.leftTeamPlayers;
    const int wanted = playing(full), have = playing(pitch.incompleteTeamSequence);
    if (have != wanted && state.slips.unequalChecks > 0 && state.uncheckedOn.get() != &pitch) {
        state.uncheckedOn.reset(&pitch);
        --state.slips.unequalChecks;
        return tap(world, pitch.checkButton.get());
    }
    // Comes before the comparison below, so with 3 of 5 players on the pitch one is first tapped
    // off, and the bench is used only once this count is at zero.
    if (have > 0 && state.slips.playersSentBack > 0) {
        --state.slips.playersSentBack;
        return tap(world, firstPlaying(pitch.incompleteTeamSequence));
    }
    if (have < wanted) return tap(world, firstPlaying(pitch.sittingPlayers));
    if (have > wanted) return tap(world, firstPlaying(pitch.incompleteTeamSequence));
    return tap(world, pitch.checkButton.get());
}

}  // namespace

std::function<void(engine::World&)> soccerDriver(SoccerPlay play) {
    return [play](engine::World& world) {
        auto* game = world.findObjectOfType<Soccer_TeamMain>();
        if (!game || game->gameIsDead) return;
        Soccer_TeamController* pitch = game->_teamController.get();
        // Taps wait for the camera to settle on the pitch, and for the next pitch once one is done.
        if (!pitch || pitch->matchDone || (game->_cam && engine::tweens::isTweening(*game->_cam))) return;
        SoccerPlayState& state = stateIn(world, play);
        const double now = world.time().time;
        if (now < state.nextTapAt) return;
        // A failed tap leaves `nextTapAt` alone, so the next call tries again without a pause.
        if (playOneTap(world, state, *pitch)) state.nextTapAt = now + kTapPauseSeconds;
    };
}

void playSoccer(engine::World& world) {
    static const auto driver = soccerDriver({.wrongSides = 1});
    driver(world);
}

}  // namespace demo::games::soccer
