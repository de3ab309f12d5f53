/*
 * Turns a percentage into a local scale along one axis. awake stores the full-size scale, and
 * update applies _precentage to it whenever the value differs from the last one applied. The
 * static helpers only compute a percentage and do not touch the bar.
 */
#include "src/visual/scaling_bar.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "src/common/exceptions.h"
#include "src/common/logging/vimo_logger.h"

namespace VimoUtils::Visual {

using Common::Logging::VIMOLogger;

namespace {
float percentOf(double current, double total) {
    if (total == 0) {
        VIMOLogger::LogWarning("Cannot calculate a percentage of a total of 0, using 0.");
        return 0;
    }
    return static_cast<float>(current * 100 / total);
}
}  // namespace

float ScalingBar::calculatePrecentage(std::int64_t current, std::int64_t total) {
    return percentOf(static_cast<double>(current), static_cast<double>(total));
}

float ScalingBar::calculatePrecentage(float current, float total) { return percentOf(current, total); }

void ScalingBar::setPrecentage(float value) { _precentage = std::clamp(value, 0.f, 100.f); }

void ScalingBar::awake() {
    engine::Vec3 s = transform().localScale();
    originalScale[ScaleOn::X] = s.x;
    originalScale[ScaleOn::Y] = s.y;
}

void ScalingBar::update() {
    // _precentage is public, so a direct write can bypass the clamp in setPrecentage. The negated
    // form also catches NaN, which fails both comparisons.
    if (!(_precentage >= 0 && _precentage <= 100))
        throw ArgumentException("Specified argument was out of the range of valid values.", "precentage");
    if (_precentage == oldPrecentage) return;
    oldPrecentage = _precentage;
    engine::Vec3 s = transform().localScale();
    // Scaling from the stored original keeps changes from compounding: an original of 2 at 25 %
    // gives 0.5, whatever the bar showed before.
    float scaled = _precentage * originalScale[scaleType] / 100;
    (scaleType == ScaleOn::X ? s.x : s.y) = scaled;
    transform().setLocalScale(s);
}

}  // namespace VimoUtils::Visual
