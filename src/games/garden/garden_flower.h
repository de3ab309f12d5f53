#pragma once
// One garden of the garden game: flowers in sections. Each blink draws a section, then a flower of
// it, so sections take turns and a section shows all its flowers before repeating one.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/common/multi_dimensional_array.h"
#include "src/gameutil/randomizer.h"

class Flower;

class MultidimensionalFlowerArray : public VimoUtils::Common::MultiDimensionalArray<engine::Ref<Flower>> {};

class GardenFlower : public engine::Component {
public:
    void BlinkRandomFlower();

    Flower* SelectedFlower() const { return selectedFlower.get(); }
    engine::Vec3 FlowerPosition() const;
    bool isCompleted() const { return asked >= toAsk; }

    void remapReferences(const engine::ReferenceMap& map) override;

    int toAsk = 2;  // flowers after the first in this garden
    int asked = 0;
    float offset_x = 0;
    std::vector<MultidimensionalFlowerArray> gardenFlowersArray;  // editor-set sections
    std::optional<VimoUtils::GameUtil::Randomizer> flowerSectionRandomnes;
    std::vector<VimoUtils::GameUtil::Randomizer> flowerRandomnes;
    engine::Ref<Flower> selectedFlower;

protected:
    void onEnable() override;
};
