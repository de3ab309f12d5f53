#pragma once
// A watering can of the garden game, belonging to one character: it flies to a flower, tilts and
// pours, tilts back and flies home, then reports `OnWetComplete`.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/visual/time_calculator.h"

namespace engine {
class GameObject;
}

class CanHolder : public engine::Component {
public:
    static constexpr float kFlightDepth = 10;
    static constexpr float kTiltSeconds = 0.5f;
    static constexpr float kPourSeconds = 1.5f;

    // The flight to the flower (`rewind` false: stopping `offset_X`, `offset_Y` and the garden's
    // offset away from it, then pouring) or home (`rewind` true).
    void MoveToPosition(engine::Vec3 targetPosition, bool rewind, float gardenOffset);
    void IncreaseLayer();
    void ResetLayer();
    // Records where the can rests.
    void OnTweenComplete();
    // At its resting place (compared in the plane: flights run at their own depth).
    bool isReseted() const;
    bool flying() const { return flying_; }

    void remapReferences(const engine::ReferenceMap& map) override;

    float scaleTo = 0.5f;
    float moveDuration = 0;
    float rotation = 30;  // tilt in degrees
    float offset_X = 0, offset_Y = 0;
    float time = 1, distance = 1;  // flies `distance` units in `time` seconds
    std::string charName;
    engine::Ref<engine::GameObject> water;  // child 0 when not set
    std::optional<VimoUtils::Visual::TimeCalculator> timeCalculator;
    engine::Vec3 initialPosition{};

    engine::Event<CanHolder*> OnWetComplete;

protected:
    void awake() override;
    void start() override;

private:
    engine::Routine pour();
    void showWater(bool shown);

    bool flying_ = false;
};
