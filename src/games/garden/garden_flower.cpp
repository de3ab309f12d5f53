/*
 * Chooses the next blinking flower with two levels of random draws, one over the sections and one
 * over the flowers of each section. onEnable builds both, so until the garden has been enabled
 * BlinkRandomFlower returns without choosing.
 */
#include "src/games/garden/garden_flower.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "src/games/garden/flower.h"

using VimoUtils::GameUtil::Randomizer;

void GardenFlower::onEnable() {
    flowerSectionRandomnes.emplace(gardenFlowersArray, false);
    flowerRandomnes.clear();
    // One entry per section in the same order, since the drawn section number indexes both lists.
    for (const MultidimensionalFlowerArray& section : gardenFlowersArray)
        flowerRandomnes.emplace_back(section.elements, false);
}

void GardenFlower::BlinkRandomFlower() {
    if (!flowerSectionRandomnes || gardenFlowersArray.empty()) return;
    // An exhausted draw is refilled before use, so a garden can ask for more flowers than it has.
    if (!flowerSectionRandomnes->randomRule->hasNumbersLeft()) flowerSectionRandomnes->randomRule->Reset();
    const int section = flowerSectionRandomnes->getRandom(false);
    Randomizer& flowers = flowerRandomnes[static_cast<std::size_t>(section)];
    if (!flowers.randomRule->hasNumbersLeft()) flowers.randomRule->Reset();
    selectedFlower = gardenFlowersArray[static_cast<std::size_t>(section)][flowers.getRandom(false)];
    if (selectedFlower) selectedFlower->DoBlink();
}

engine::Vec3 GardenFlower::FlowerPosition() const {
    // Local to the flower's parent; the zero vector when no flower was chosen.
    return selectedFlower ? selectedFlower->transform().localPosition() : engine::Vec3{};
}

void GardenFlower::remapReferences(const engine::ReferenceMap& map) {
    map.remap(selectedFlower);
    for (auto& section : gardenFlowersArray)
        for (auto& flower : section) map.remap(flower);
}
