/*
 * Keeps the check graphic's enabled state equal to the on/off state, at start and whenever either
 * one is set.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace engine::ui {

void Toggle::start() {
    Selectable::start();
    showGraphic();
}

void Toggle::setIsOn(bool on) {
    // Setting the current state again raises nothing; otherwise the graphic is updated before
    // listeners run.
    if (on == on_) return;
    setIsOnWithoutNotify(on);
    onValueChanged.raise(on_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    on_ = on;
    showGraphic();
}

void Toggle::setGraphic(Graphic* g) {
    graphic_.reset(g);
    showGraphic();
}

void Toggle::showGraphic() {
    if (graphic_) graphic_->setEnabled(on_);
}

void Toggle::onPointerClick(const PointerEventData&) {
    if (acceptsInput()) setIsOn(!on_);
}

void Toggle::remapReferences(const ReferenceMap& map) {
    Selectable::remapReferences(map);
    map.remap(graphic_);
}

}  // namespace engine::ui
