/*
 * Chooses the next tap for the hiding mouse game from the room, question and flags the game holds
 * at that moment. A driver call checks the controller and the pause, then playOneTap waits for the
 * question and picks a repeated wrong place, a new wrong place or the asked one. The slip counts
 * live in a component in the world, and rooms are told apart by pointer, which limits the slips to
 * one wrong place per room.
 */
#include "content/demo/games/mouse/mouse_driver.h"

#include "content/demo/tap.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "src/games/mouse/clickable_object.h"
#include "src/games/mouse/mouse_level.h"
#include "src/games/mouse/mouse_level_controller.h"

namespace demo::games::mouse {

namespace {

// What the child has done so far in this scene; it goes with the scene.
class MousePlayState : public engine::Component {
public:
    MousePlay slips;
    double nextTapAt = 0;
    engine::Ref<MouseLevel> slippedIn;  // the room of the last wrong tap
    // Set by the first wrong tap in a room and emptied by the repeat, so a wrong place is repeated
    // once at most.
    engine::Ref<ClickableObject> wrongTapped;
};

MousePlayState& stateIn(engine::World& world, const MousePlay& play) {
    if (auto* state = world.findObjectOfType<MousePlayState>()) return *state;
    auto& state = world.createObject("MousePlayer").addComponent<MousePlayState>();
    state.slips = play;
    return state;
}

// With wrongPlaces = 1 and repeatedWrong = 1 the first room gets a wrong place, the same place
// again and then the asked one; later rooms get the asked place straight away.
bool playOneTap(engine::World& world, MousePlayState& state) {
    MouseLevel* room = currentRoom(world);
    ClickableObject* right = askedPlace(world);
    if (!room || !right || !waitingForTap(world)) return false;
    if (state.slippedIn.get() == room && state.wrongTapped && state.slips.repeatedWrong > 0) {
        --state.slips.repeatedWrong;
        // The pointer is taken out first because the reset on the next line empties the reference.
        ClickableObject* again = state.wrongTapped.get();
        state.wrongTapped.reset();
        return tapPlace(world, *again);
    }
    if (state.slips.wrongPlaces > 0 && state.slippedIn.get() != room) {
        const auto wrong = wrongPlaces(world);
        if (!wrong.empty()) {
            --state.slips.wrongPlaces;
            state.slippedIn.reset(room);
            state.wrongTapped.reset(wrong.front());
            return tapPlace(world, *wrong.front());
        }
    }
    return tapPlace(world, *right);
}

}  // namespace

MouseLevel* currentRoom(engine::World& world) {
    auto* game = world.findObjectOfType<MouseLevelController>();
    // With three rooms the indexes 0 to 2 give a room, while -1 and 3 give null.
    if (!game || game->levelIndex < 0 || game->levelIndex >= static_cast<int>(game->mouseLevels.size())) return nullptr;
    return game->mouseLevels[static_cast<std::size_t>(game->levelIndex)].get();
}

ClickableObject* askedPlace(engine::World& world) {
    MouseLevel* room = currentRoom(world);
    // An empty question stops here, or it would match a place whose assigned string is empty too.
    if (!room || room->currentQuestion.empty()) return nullptr;
    for (const auto& place : room->clickableObjects)
        if (place && place->assignedString == room->currentQuestion) return place.get();
    return nullptr;
}

// When nothing is asked there is no right place to leave out, so all places of the room are
// returned.
std::vector<ClickableObject*> wrongPlaces(engine::World& world) {
    std::vector<ClickableObject*> places;
    MouseLevel* room = currentRoom(world);
    const ClickableObject* right = askedPlace(world);
    if (!room) return places;
    for (const auto& place : room->clickableObjects)
        if (place && place.get() != right) places.push_back(place.get());
    return places;
}

bool waitingForTap(engine::World& world) {
    auto* game = world.findObjectOfType<MouseLevelController>();
    const ClickableObject* right = askedPlace(world);
    // A moving camera means no tap yet, as the place's point on the screen is still shifting. A
    // missing camera counts as standing still.
    return game && !game->gameIsDead && right && right->canClick && game->askedSoundClip &&
           !(game->_cam && engine::tweens::isTweening(*game->_cam));
}

bool tapPlace(engine::World& world, const ClickableObject& place) {
    return tapWorldPoint(world, place.transform().position());
}

std::function<void(engine::World&)> mouseDriver(MousePlay play) {
    return [play](engine::World& world) {
        auto* game = world.findObjectOfType<MouseLevelController>();
        if (!game || game->gameIsDead) return;
        MousePlayState& state = stateIn(world, play);
        const double now = world.time().time;
        if (now < state.nextTapAt) return;
        // A tap that reports failure starts no pause, so the next call may try again at once.
        if (playOneTap(world, state)) state.nextTapAt = now + kTapPauseSeconds;
    };
}

void playMouse(engine::World& world) {
    static const auto driver = mouseDriver({.wrongPlaces = 1});
    driver(world);
}

}  // namespace demo::games::mouse
