#pragma once
// Makes its object breathe: the scale grows by an amount and shrinks back, over and over.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"

namespace VimoUtils::Interface {

class ScalePulser : public engine::Component {
public:
    // One cycle lasts `duration`: half growing by `scaleAmount`, half shrinking back.
    void startPulsating(engine::Vec3 scaleAmount, float duration);
    void startPulsating() { startPulsating(defaultScaleAmount, defaultDuration); }
    // Stops at once and puts the remembered scale back.
    void endPulsating();

    float defaultDuration = 1;
    engine::Vec3 defaultScaleAmount{0.1f, 0.1f, 0};
    engine::Vec3 oldScale{1, 1, 1};
    bool isShaking = false;
    engine::TweenHandle pulsating;

protected:
    void awake() override;

private:
    engine::Routine pulse(engine::Vec3 scaleAmount, float duration);
    engine::RoutineHandle cycle_;
};

}  // namespace VimoUtils::Interface
