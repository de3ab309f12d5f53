/*
 * Plays the sorting game by tapping one of two places. Each driver call waits until the picture
 * has landed and is not tweening, works out the right place from the name of the shown picture,
 * and taps that place or, for a slip, the other one. LetterSortState, a component in the world,
 * keeps the pause, the slips left and the picture last answered wrongly.
 */
#include "content/demo/games/letters/letter_sort_driver.h"

#include <string>

#include "content/demo/games/letters/letter_sort_scene.h"
#include "content/demo/games/letters/sound_to_find.h"
#include "content/demo/pictures/picture_catalogue.h"
#include "content/demo/tap.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "src/games/letters/l_fruit_element_sequence.h"
#include "src/games/letters/l_letter_choose.h"
#include "src/games/letters/l_letter_sequence_spawner.h"

namespace demo::games::letters {

namespace {

// Absorbs small float differences at the end of the fall: with a resting height of 1.2, a picture
// counts as landed from 1.21 down.
constexpr float kLanded = 0.01f;  // world units above its resting place

// What the child has done so far in this scene; it goes with the scene.
class LetterSortState : public engine::Component {
public:
    LetterSortPlay slips;
    double nextTapAt = 0;
    engine::Ref<L_FruitElementSequence> slippedOn;
};

LetterSortState& stateIn(engine::World& world, const LetterSortPlay& play) {
    if (auto* state = world.findObjectOfType<LetterSortState>()) return *state;
    auto& state = world.createObject("LetterSortPlayer").addComponent<LetterSortState>();
    state.slips = play;
    return state;
}

}  // namespace

// Follows the picture to its shown look and on to that look's current child, whose object name is
// the catalogue word. A gap anywhere on that path, an unknown word or a missing SoundToFind gives
// -1.
int rightPlaceOfShownPicture(engine::World& world, const L_LetterSequenceSpawner& spawner) {
    const L_FruitElementSequence* picture = spawner.letterElement.get();
    const VimoUtils::Visual::ObjectSequence* shown = picture ? picture->ShownSequence() : nullptr;
    const engine::GameObject* word = shown ? shown->CurrentChild() : nullptr;
    if (!word) return -1;
    static pictures::PictureCatalogue catalogue;
    if (catalogue.empty()) catalogue = pictures::PictureCatalogue::fromAssets(world);
    const pictures::CatalogueEntry* entry = catalogue.find(word->name());
    if (!entry) return -1;
    const auto* sound = world.findObjectOfType<SoundToFind>();
    if (!sound) return -1;
    // The letter may stand anywhere in the plain word, not just at its start.
    return entry->plain.find(sound->letter) != std::string::npos ? L_LetterSequenceSpawner::KAVO_PLACE
                                                                 : L_LetterSequenceSpawner::WRONG_PLACE;
}

// place indexes the array directly, so a -1 from rightPlaceOfShownPicture has to be filtered out
// first, as the driver does.
bool tapPlace(engine::World& world, const L_LetterSequenceSpawner& spawner, int place) {
    const engine::GameObject* object = spawner.clickableElements[static_cast<std::size_t>(place)].get();
    return object && tapWorldPoint(world, object->transform().position());
}

std::function<void(engine::World&)> letterSortDriver(LetterSortPlay play) {
    return [play](engine::World& world) {
        auto* game = world.findObjectOfType<L_LetterChoose>();
        auto* spawner = world.findObjectOfType<L_LetterSequenceSpawner>();
        if (!game || !spawner || game->gameIsDead) return;
        L_FruitElementSequence* picture = spawner->letterElement.get();
        // The child answers once the picture has landed, and waits while it flies to its place.
        if (!picture || engine::tweens::isTweening(picture->gameObject()) ||
            picture->transform().position().y > picture->end_y + kLanded)
            return;
        LetterSortState& state = stateIn(world, play);
        const double now = world.time().time;
        if (now < state.nextTapAt) return;
        const int right = rightPlaceOfShownPicture(world, *spawner);
        // Returns before the pause is set, so an unknown answer is tried again on the next call.
        if (right < 0) return;
        state.nextTapAt = now + kSortTapPauseSeconds;
        // One slip per picture. With wrongPlaces at 1, the first picture gets a wrong tap and is
        // remembered; at least 0.5 seconds later the same picture, if still at rest, gets the
        // right one.
        if (state.slips.wrongPlaces > 0 && state.slippedOn.get() != picture) {
            state.slippedOn.reset(picture);
            --state.slips.wrongPlaces;
            // The places are 0 and 1, so 1 - right is the other one; a third place would break
            // this.
            tapPlace(world, *spawner, 1 - right);
            return;
        }
        tapPlace(world, *spawner, right);
    };
}

void playLetterSort(engine::World& world) {
    static const auto driver = letterSortDriver({.wrongPlaces = 1});
    driver(world);
}

}  // namespace demo::games::letters
