/*
 * Keeps a slider's value inside its range and notifies listeners only when setValue really changes
 * it.
 */
#include "src/video/controls/player_slider.h"

#include <algorithm>
#include <cmath>

namespace VimoUtils::Interface::Video {

float PlayerSlider::clamp(float value) const {
    // A NaN would pass through std::clamp, as its comparisons are false.
    if (std::isnan(value)) return min_;
    return std::clamp(value, min_, max_);
}

void PlayerSlider::setRange(float min, float max) {
    min_ = min;
    // std::clamp needs min <= max, so a reversed range shrinks to min.
    max_ = std::max(min, max);
    value_ = clamp(value_);
}

void PlayerSlider::setValue(float value) {
    float next = clamp(value);
    if (next == value_) return;
    value_ = next;
    onValueChanged.raise(value_);
}

void PlayerSlider::setValueWithoutNotify(float value) { value_ = clamp(value); }

}  // namespace VimoUtils::Interface::Video
