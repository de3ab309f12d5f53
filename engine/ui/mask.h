#pragma once
// Clips the element's children to its rectangle (screen-aligned); the element's own graphic is
// drawn only when showMaskGraphic is set.
#include "engine/core/component.h"

namespace engine::ui {

class Mask : public Component {
public:
    bool showMaskGraphic() const { return show_; }
    void setShowMaskGraphic(bool show) { show_ = show; }

private:
    bool show_ = true;
};

}  // namespace engine::ui
