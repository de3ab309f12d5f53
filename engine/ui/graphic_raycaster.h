#pragma once
// Put on a canvas so the event system can hit its graphics; without it (or disabled) the canvas
// is drawn but takes no clicks.
#include "engine/core/component.h"

namespace engine::ui {

class GraphicRaycaster : public Component {};

}  // namespace engine::ui
