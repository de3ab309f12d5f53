/*
 * Plays the bear's places by reading the game's state and tapping points in the world, with a set
 * number of slips. The driver is meant to be called again and again: each call finds the question
 * manager, fetches the progress kept in the scene, waits out the pause after the last tap and then
 * tries at most one tap. The queries build on one another, from the current set to its visible
 * places to the one being asked for.
 */
#include "content/demo/games/bear/bear_driver.h"

#include <set>

#include "content/demo/tap.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "src/events/mouse_event_proccessor.h"
#include "src/games/bear/bear.h"
#include "src/games/bear/bear_game_question_manager.h"
#include "src/games/bear/clickable_shape.h"
#include "src/games/bear/set_definition.h"
#include "src/visual/dissolve_effect.h"

namespace demo::games::bear {

namespace {

// A place more than half dissolved is gone for the child.
constexpr float kGoneAmount = 0.5f;

// What the child has done so far in this scene; it goes with the scene.
class BearPlayState : public engine::Component {
public:
    // A copy that is counted down as slips are used. The driver's own options stay unchanged, so a
    // new scene starts with the full number.
    BearPlay slips;
    double nextTapAt = 0;
    // The pointers are only compared, never followed.
    std::set<const ClickableShape*> tapped;  // wrong places already tried
    std::set<std::string> heardWhileAsking;  // questions tapped into while being said
};

// `play` matters only on the call that creates the state; later calls return the existing one with
// whatever slips it has left.
BearPlayState& stateIn(engine::World& world, const BearPlay& play) {
    if (auto* state = world.findObjectOfType<BearPlayState>()) return *state;
    auto& state = world.createObject("BearPlayer").addComponent<BearPlayState>();
    state.slips = play;
    return state;
}

bool visible(const ClickableShape& place) {
    // A place without a dissolve effect is visible whenever it is active. An amount of exactly 0.5
    // already counts as gone.
    return place.gameObject().activeInHierarchy() &&
           (!place.desintegrationFX || place.desintegrationFX->amount() < kGoneAmount);
}

ClickableShape* wrongPlace(engine::World& world, const BearPlayState& state) {
    const ClickableShape* right = askedPlace(world);
    for (ClickableShape* place : visiblePlaces(world))
        if (place != right && !state.tapped.count(place)) return place;
    // With no untried wrong place left, the caller goes on to the right one.
    return nullptr;
}

// One tap, or none while the game is busy (question still said, bear away, sets changing).
bool playOneTap(engine::World& world, BearPlayState& state) {
    SetDefinition* set = currentSet(world);
    ClickableShape* right = askedPlace(world);
    if (!set || !right) return false;
    if (!set->canClick) {
        // The insert fails for a question already in the set, so one question takes at most one
        // early tap however often this runs while it is being said.
        if (state.slips.tapsWhileAsking <= 0 || !state.heardWhileAsking.insert(set->askedString).second) return false;
        --state.slips.tapsWhileAsking;
        return tapPlace(world, *right);
    }
    if (!waitingForTap(world)) return false;
    if (state.slips.wrongPlaces > 0)
        if (ClickableShape* wrong = wrongPlace(world, state)) {
            // The slip and the place are recorded before the tap, so they are used up whatever the
            // tap returns.
            --state.slips.wrongPlaces;
            state.tapped.insert(wrong);
            return tapPlace(world, *wrong);
        }
    return tapPlace(world, *right);
}

}  // namespace

SetDefinition* currentSet(engine::World& world) {
    auto* game = world.findObjectOfType<BearGameQuestionManager>();
    return game ? game->setDefinition.get() : nullptr;
}

std::vector<ClickableShape*> visiblePlaces(engine::World& world) {
    std::vector<ClickableShape*> places;
    if (SetDefinition* set = currentSet(world))
        for (const auto& place : set->clickableShapes)
            if (place && visible(*place)) places.push_back(place.get());
    return places;
}

ClickableShape* askedPlace(engine::World& world) {
    SetDefinition* set = currentSet(world);
    if (!set || !set->waitingForAnswer()) return nullptr;
    for (ClickableShape* place : visiblePlaces(world))
        if (place->ShapePlaceString == set->askedString) return place;
    // Also reached when the asked place is inactive or mostly dissolved, since only visible places
    // are searched.
    return nullptr;
}

bool tapPlace(engine::World& world, const ClickableShape& place) {
    return tapWorldPoint(world, place.transform().position());
}

bool waitingForTap(engine::World& world) {
    SetDefinition* set = currentSet(world);
    const ::Bear* bear = ::Bear::Instance();
    // A scene without a bear counts as having it at home.
    return set && set->canClick && set->waitingForAnswer() && (!bear || bear->bearState == BearState::READY) &&
           VimoUtils::Events::MouseEventProccessor::Instance().captureEvents();
}

std::function<void(engine::World&)> bearDriver(BearPlay play) {
    return [play](engine::World& world) {
        auto* game = world.findObjectOfType<BearGameQuestionManager>();
        if (!game || game->gameIsDead) return;
        BearPlayState& state = stateIn(world, play);
        const double now = world.time().time;
        if (now < state.nextTapAt) return;
        // The pause begins only after a tap that went through; otherwise the next call may try
        // again at once.
        if (playOneTap(world, state)) state.nextTapAt = now + kTapPauseSeconds;
    };
}

void playBear(engine::World& world) {
    static const auto driver = bearDriver({.wrongPlaces = 1});
    driver(world);
}

}  // namespace demo::games::bear
