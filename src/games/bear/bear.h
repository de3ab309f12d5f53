#pragma once
// The bear of the places game: walks to the place the child found, stays a moment, dissolves and
// reappears at home. One per scene (`Instance`); a later copy removes its own object.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/easing.h"
#include "src/visual/time_calculator.h"

namespace engine {
class SpriteRenderer;
}
namespace VimoUtils::Visual {
class DissolveEffect;
}

enum class BearState { READY = 0, MOVING = 1, RESSETING = 2 };

class Bear : public engine::Component {
public:
    static Bear* Instance();

    // Walks to the position (time proportional to the distance), then goes home through the dissolve.
    void MoveTo(engine::Vec3 movePosition);

    // An empty name draws the bear on the default layer.
    std::string sortingLayer() const;
    void setSortingLayer(const std::string& name);
    int sortingOrder() const;
    void setSortingOrder(int order);

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ease moveType = engine::Ease::Linear;
    float distance = 1;  // `speed` seconds for `distance` units
    float speed = 1;
    float waitDelay = 1;
    engine::Ref<VimoUtils::Visual::DissolveEffect> desintegrationFX;
    std::optional<VimoUtils::Visual::TimeCalculator> speedTimeCalculator;
    engine::Vec3 defaultPosition;
    engine::Ref<engine::SpriteRenderer> _renderer;
    int defaultOrderIndex = 0;
    std::string defaultSortingLayerName = "Layer4";
    BearState bearState = BearState::READY;

protected:
    void awake() override;
    void onDestroy() override;

private:
    // Started once the walk has ended: a long walk is never cut short by the way home.
    engine::Routine ReturnHome();

    static Bear*& instance();
};
