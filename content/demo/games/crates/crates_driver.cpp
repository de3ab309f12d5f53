/*
 * Plays the crates game by tapping the crate whose letter matches the picture riding past, with a
 * set number of slips. Each new picture gets a plan, made once: leave it alone, try a wrong crate
 * first, or go straight to the right one. The plan and the remaining slips live in a component in
 * the scene, so the driver itself holds nothing but the starting options.
 */
#include "content/demo/games/crates/crates_driver.h"

#include "content/demo/tap.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "src/games/crates/s_crate.h"
#include "src/games/crates/s_crate_controller.h"
#include "src/games/crates/s_element.h"
#include "src/games/crates/s_element_spawner.h"
#include "src/games/crates/s_letter.h"
#include "src/games/crates/s_letter_main.h"

namespace demo::games::crates {

namespace {

// What the child has done so far in this scene; it goes with the scene.
class CratesPlayState : public engine::Component {
public:
    CratesPlay slips;
    engine::Ref<S_Element> picture;  // the picture the plan below is for
    bool leaveIt = false;
    bool wrongFirst = false;
    double nextTapAt = 0;
};

CratesPlayState& stateIn(engine::World& world, const CratesPlay& play) {
    if (auto* state = world.findObjectOfType<CratesPlayState>()) return *state;
    auto& state = world.createObject("CratesPlayer").addComponent<CratesPlayState>();
    state.slips = play;
    return state;
}

// `same` picks the search: true finds the first crate with the letter, false the first one with a
// different letter. The result is null when none fits.
S_Crate* crateWith(const S_CrateController& crates, const std::string& letter, bool same) {
    for (const auto& crate : crates.Crates())
        if (crate && (crate->CrateLetter() == letter) == same) return crate.get();
    return nullptr;
}

void planFor(CratesPlayState& state, S_Element& picture, double now) {
    state.picture.reset(&picture);
    // Leaving a picture comes before trying a wrong crate. With one slip of each kind, the first
    // picture is missed and the second gets the wrong crate first. Slips are used up here, when
    // planned, not when tapped.
    state.leaveIt = state.slips.missedPictures > 0;
    if (state.leaveIt) --state.slips.missedPictures;
    state.wrongFirst = !state.leaveIt && state.slips.wrongCratesFirst > 0;
    if (state.wrongFirst) --state.slips.wrongCratesFirst;
    state.nextTapAt = now + kCratesTapPauseSeconds;  // the child listens to the word first
}

}  // namespace

std::function<void(engine::World&)> cratesDriver(CratesPlay play) {
    return [play](engine::World& world) {
        auto* game = world.findObjectOfType<S_LetterMain>();
        if (!game || game->gameIsDead || !game->spawner || !game->crateController) return;
        S_Element* picture = game->spawner->SpawnedElement.get();
        const S_Letter* letter = picture ? picture->CurrentLetter() : nullptr;
        if (!letter || picture->State != S_Element::kRiding) return;
        CratesPlayState& state = stateIn(world, play);
        const double now = world.time().time;
        // Pictures are told apart by object, so the plan holds for as long as the same one is
        // riding.
        if (state.picture.get() != picture) planFor(state, *picture, now);
        if (state.leaveIt || now < state.nextTapAt) return;
        S_Crate* crate = crateWith(*game->crateController, letter->AtachedLetter(), !state.wrongFirst);
        // A right crate that is already open needs no further tap. A wrong one is tapped even when
        // it is open.
        if (!crate || (crate->isOpen && !state.wrongFirst)) return;
        if (tapWorldPoint(world, crate->transform().position())) {
            // Cleared only once the tap went through, so a failed wrong tap is tried again; after
            // a successful one, the next tap goes to the right crate.
            state.wrongFirst = false;
            state.nextTapAt = now + kCratesTapPauseSeconds;
        }
    };
}

void playCrates(engine::World& world) {
    // Shared by all calls and scenes, which works because progress is kept in each scene's own
    // state.
    static const auto driver = cratesDriver({.wrongCratesFirst = 1});
    driver(world);
}

}  // namespace demo::games::crates
