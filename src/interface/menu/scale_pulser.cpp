/*
 * Runs a coroutine that alternates two tweens, to oldScale plus an amount and back to oldScale,
 * waiting out each one. awake has to record oldScale first, since both the cycle and endPulsating
 * return to it.
 */
#include "src/interface/menu/scale_pulser.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace VimoUtils::Interface {

void ScalePulser::awake() { oldScale = transform().localScale(); }

void ScalePulser::startPulsating(engine::Vec3 scaleAmount, float duration) {
    // A second start replaces the running cycle instead of fighting it.
    cycle_.stop();
    // Set before the routine starts, because pulse tests it before its first tween.
    isShaking = true;
    cycle_ = startRoutine(pulse(scaleAmount, duration));
}

void ScalePulser::endPulsating() {
    // The tween runs apart from the routine and would otherwise overwrite the scale restored
    // below.
    if (isShaking) pulsating.kill();
    cycle_.stop();
    isShaking = false;
    transform().setLocalScale(oldScale);
}

engine::Routine ScalePulser::pulse(engine::Vec3 scaleAmount, float duration) {
    const float half = duration / 2;
    while (isShaking) {
        pulsating = engine::tweens::scale(gameObject(), oldScale + scaleAmount, half).setEase(engine::Ease::Linear);
        co_await engine::Seconds{half};
        pulsating = engine::tweens::scale(gameObject(), oldScale, half).setEase(engine::Ease::Linear);
        co_await engine::Seconds{half};
    }
}

}  // namespace VimoUtils::Interface
