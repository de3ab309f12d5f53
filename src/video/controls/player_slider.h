#pragma once
// A horizontal slider of the player scene (volume, seek bar): a value kept inside its range.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace VimoUtils::Interface::Video {

class PlayerSlider : public engine::Component {
public:
    // Raised when the user (or setValue) changes the value.
    engine::Event<float> onValueChanged;
    // Whether the slider is the selected interface element (the one the pointer went down on).
    bool selected = false;

    float value() const { return value_; }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    void setValue(float value);
    void setValueWithoutNotify(float value);

private:
    float clamp(float value) const;

    float value_ = 0, min_ = 0, max_ = 1;
};

}  // namespace VimoUtils::Interface::Video
