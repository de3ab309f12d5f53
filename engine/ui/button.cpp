/*
 * Passes a pointer click on to onClick while input is accepted.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::onPointerClick(const PointerEventData&) {
    if (acceptsInput()) onClick.raise();
}

}  // namespace engine::ui
