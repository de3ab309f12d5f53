/*
 * Plays the vowel game from the outside: vowelsOfShownWord looks the asked word up in the
 * catalogue, wandNumbered finds the wand that carries that count, and tapWand taps it. playVowels
 * chains them and does nothing while a step has no answer, so it can be called again and again.
 */
#include "content/demo/games/vowels/vowels_driver.h"

#include "content/demo/pictures/picture_catalogue.h"
#include "content/demo/tap.h"
#include "engine/core/world.h"
#include "src/games/vowels/vowels_element.h"
#include "src/games/vowels/vowels_spawner.h"
#include "src/games/vowels/vowels_wand_event_listener.h"

namespace demo::games::vowels {

std::optional<int> vowelsOfShownWord(engine::World& world) {
    auto* spawner = world.findObjectOfType<VowelsSpawner>();
    if (!spawner || !spawner->vowelsElement) return std::nullopt;
    // The catalogue knows each word's vowels, the way the child hears them; read once it is there.
    static pictures::PictureCatalogue catalogue;
    // Kept between calls; while it is still empty, the next call reads it again.
    if (catalogue.empty()) catalogue = pictures::PictureCatalogue::fromAssets(world);
    const pictures::CatalogueEntry* entry = catalogue.find(spawner->currentAskedElement);
    if (!entry) return std::nullopt;
    return entry->vowels;
}

VowelsWandEventListener* wandNumbered(engine::World& world, int number) {
    for (VowelsWandEventListener* wand : world.findObjectsOfType<VowelsWandEventListener>())
        if (wand->wandNumber == number) return wand;
    return nullptr;
}

bool tapWand(engine::World& world, int number) {
    VowelsWandEventListener* wand = wandNumbered(world, number);
    return wand && tapWorldPoint(world, wand->transform().position());
}

bool wandsReady(engine::World& world) {
    const auto wands = world.findObjectsOfType<VowelsWandEventListener>();
    // With no wands the loop below would find nothing missing and report ready.
    if (wands.empty()) return false;
    for (const VowelsWandEventListener* wand : wands)
        if (!wand->Active) return false;
    return true;
}

void playVowels(engine::World& world) {
    const std::optional<int> vowels = vowelsOfShownWord(world);
    if (!vowels) return;
    VowelsWandEventListener* right = wandNumbered(world, *vowels);
    // A wand that is not Active is left alone, so the tap waits for a later call.
    if (right && right->Active) tapWand(world, *vowels);
}

}  // namespace demo::games::vowels
