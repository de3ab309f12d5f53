/*
 * Plays the card game with one simulated finger. Each driver call finds the game in the world,
 * waits until the cards are ready and the pause is over, then does one act: touch, slide or lift.
 * nextCard chooses the card to tap and cardAfter the cards passed over on the way, while
 * cardHasLetter tells right cards from wrong. Progress lives in a LetterChooseState component in
 * the world, so the driver itself holds only its options.
 */
#include "content/demo/games/letters/letter_choose_driver.h"

#include <string>

#include "content/demo/games/letters/letter_choose_scene.h"
#include "content/demo/games/letters/sound_to_find.h"
#include "content/demo/pictures/picture_catalogue.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "src/games/letters/a_letter_choose.h"
#include "src/games/letters/a_letter_element.h"
#include "src/games/letters/a_letter_sequence.h"

namespace demo::games::letters {

namespace {

constexpr int kFinger = 8;  // a finger no real touch uses

// What the child has done so far in this scene; it goes with the scene.
class LetterChooseState : public engine::Component {
public:
    LetterChoosePlay slips;
    double nextActAt = 0;
    engine::Ref<A_LetterElement> heard;  // the card under the finger
    bool down = false;
    int slippedInSet = -1;  // the set counted by OnLevelLoad in which the child slipped
    int sets = 0;
};

LetterChooseState& stateIn(engine::World& world, const LetterChoosePlay& play, A_LetterSequence& sequence) {
    if (auto* state = world.findObjectOfType<LetterChooseState>()) return *state;
    auto& state = world.createObject("LetterChoosePlayer").addComponent<LetterChooseState>();
    state.slips = play;
    state.sets = 1;  // the first set is already dealt
    state.listen(sequence.OnLevelLoad, [&state] {
        ++state.sets;
        state.heard.reset();  // the cards show new words
    });
    return state;
}

// The card the child goes for: a wrong one when a slip is due, else a right one still there.
A_LetterElement* nextCard(engine::World& world, A_LetterSequence& sequence, LetterChooseState& state) {
    // With wrongCards at 2, a slip in set 1 stores 1 in slippedInSet, so the rest of that set gets
    // right cards until the next deal raises sets to 2. The initial -1 equals no set, which lets
    // the first set have a slip.
    const bool slip = state.slips.wrongCards > 0 && state.slippedInSet != state.sets;
    for (const auto& card : sequence.letterElements)
        if (card && card->captureMouseEvents && cardHasLetter(world, *card) != slip) return card.get();
    return nullptr;
}

// The card the finger slides to from the one it is on: the next one still there, left to right.
A_LetterElement* cardAfter(const A_LetterSequence& sequence, const A_LetterElement* heard) {
    // With no card heard the search starts at the first one. Otherwise heard must be met first,
    // and as passed is raised after the return test, heard itself is not returned. Past the end
    // the result is null, and the driver goes straight to its target, even back to the left.
    bool passed = heard == nullptr;
    for (const auto& card : sequence.letterElements) {
        if (passed && card && card->captureMouseEvents) return card.get();
        passed = passed || card.get() == heard;
    }
    return nullptr;
}

}  // namespace

bool cardHasLetter(engine::World& world, const A_LetterElement& card) {
    // Filled on first use and kept for later worlds; loading is tried again while it is empty.
    static pictures::PictureCatalogue catalogue;
    if (catalogue.empty()) catalogue = pictures::PictureCatalogue::fromAssets(world);
    // A word the catalogue lacks gives false, so its card counts as a wrong one when a slip is
    // due.
    const pictures::CatalogueEntry* entry = catalogue.find(card.ShownWord());
    const auto* sound = world.findObjectOfType<SoundToFind>();
    return entry && sound && entry->plain.find(sound->letter) != std::string::npos;
}

namespace {

template <class Act>
bool onScreen(engine::World& world, engine::Vec3 point, Act act) {
    engine::Camera* camera = engine::Camera::main(world);
    if (!camera) return false;
    act(engine::Input::of(world), camera->worldToScreenPoint(point).xy());
    return true;
}

}  // namespace

bool fingerDown(engine::World& world, engine::Vec3 point) {
    return onScreen(world, point, [](engine::Input& input, engine::Vec2 at) { input.touchDown(kFinger, at); });
}

bool fingerSlide(engine::World& world, engine::Vec3 point) {
    return onScreen(world, point, [](engine::Input& input, engine::Vec2 at) { input.touchMove(kFinger, at); });
}

bool fingerUp(engine::World& world, engine::Vec3 point) {
    return onScreen(world, point, [](engine::Input& input, engine::Vec2 at) { input.touchUp(kFinger, at); });
}

std::function<void(engine::World&)> letterChooseDriver(LetterChoosePlay play) {
    // The options only seed the state on the first act in a scene; later calls there use the
    // counts kept in the state.
    return [play](engine::World& world) {
        auto* game = world.findObjectOfType<A_LetterChoose>();
        auto* sequence = world.findObjectOfType<A_LetterSequence>();
        if (!game || !sequence || game->gameIsDead || !sequence->elementsAreReady()) return;
        LetterChooseState& state = stateIn(world, play, *sequence);
        const double now = world.time().time;
        if (now < state.nextActAt) return;
        A_LetterElement* target = nextCard(world, *sequence, state);
        if (!target) return;
        state.nextActAt = now + kChooseHearSeconds;
        // A lift needs an earlier act that put the finger on the target. For a row of wrong,
        // wrong, right with no slip due, the acts are touch 1, slide to 2, slide to 3, lift on 3,
        // at least 0.6 seconds apart.
        if (state.heard.get() == target) {
            // Counted before the lift, so the word and the set number are still those of the card
            // under the finger, whatever the tap sets off.
            if (!cardHasLetter(world, *target)) {
                state.slippedInSet = state.sets;
                --state.slips.wrongCards;
            }
            fingerUp(world, target->transform().position());
            state.down = false;
            state.heard.reset();
            return;
        }
        A_LetterElement* next = cardAfter(*sequence, state.heard.get());
        if (!next) next = target;
        state.heard.reset(next);
        const engine::Vec3 at = next->transform().position();
        state.down ? fingerSlide(world, at) : fingerDown(world, at);
        state.down = true;
    };
}

void playLetterChoose(engine::World& world) {
    static const auto driver = letterChooseDriver({.wrongCards = 1});
    driver(world);
}

}  // namespace demo::games::letters
