/*
 * Plays by reading the game's own state and then tapping a point in the world. The fruit of the
 * asked jar leads to an enabled crate that shows it, and the crate's position becomes the tap. One
 * call of playJars makes at most one tap and does nothing while no answer is due.
 */
#include "content/demo/games/jars/jars_driver.h"

#include "content/demo/tap.h"
#include "engine/core/world.h"
#include "src/games/jars/clickable_crate.h"
#include "src/games/jars/jar_fruit_manager.h"
#include "src/games/jars/jar_sequence.h"

namespace demo::games::jars {

namespace {
// With showing true the crate's fruit must equal the given one, with false it must differ; the
// first match wins.
ClickableCrate* findCrate(engine::World& world, int fruit, bool showing) {
    for (ClickableCrate* crate : world.findObjectsOfType<ClickableCrate>())
        if (!crate->isDisabled && (crate->CrateFruitIndex() == fruit) == showing) return crate;
    return nullptr;
}
}  // namespace

std::optional<int> askedJarFruit(engine::World& world) {
    const JarFruitManager* game = world.findObjectOfType<JarFruitManager>();
    if (!game || game->gameIsDead || game->phase() != JarFruitManager::LevelPhase::Asking) return std::nullopt;
    const int asked = game->askedJarIndex();
    // Ruled out before the cast below, which would turn -1 into a huge index.
    if (asked < 0) return std::nullopt;
    for (const auto& jar : game->jarSequences)
        if (jar->inTransition) return std::nullopt;
    return static_cast<int>(game->jarSequences[static_cast<std::size_t>(asked)]->CurrentChildIndex());
}

ClickableCrate* crateWithFruit(engine::World& world, int fruit) { return findCrate(world, fruit, true); }
ClickableCrate* crateWithoutFruit(engine::World& world, int fruit) { return findCrate(world, fruit, false); }

bool tapCrate(engine::World& world, const ClickableCrate& crate) {
    return tapWorldPoint(world, crate.transform().position());
}

void playJars(engine::World& world) {
    const std::optional<int> fruit = askedJarFruit(world);
    if (!fruit) return;
    if (ClickableCrate* crate = crateWithFruit(world, *fruit)) tapCrate(world, *crate);
}

}  // namespace demo::games::jars
