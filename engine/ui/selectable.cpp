/*
 * Tracks the interactable and pressed states and tints the target graphic to match. Each change of
 * state ends in applyTint(), which works out the colour afresh from both flags.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

namespace {
constexpr Color kNormal{1, 1, 1, 1};
constexpr Color kPressed{0.78f, 0.78f, 0.78f, 1};
constexpr Color kDisabled{0.78f, 0.78f, 0.78f, 0.5f};
}  // namespace

Graphic* Selectable::targetGraphic() const { return target_ ? target_.get() : gameObject().getComponent<Graphic>(); }

void Selectable::setTargetGraphic(Graphic* g) {
    target_.reset(g);
    applyTint();
}

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    // Otherwise switching back on would show the pressed tint.
    if (!on) pressed_ = false;
    applyTint();
}

void Selectable::onPointerDown(const PointerEventData&) {
    if (!acceptsInput()) return;
    pressed_ = true;
    applyTint();
}

void Selectable::onPointerUp(const PointerEventData&) {
    // Clears without asking acceptsInput(), so a press ends even if input was refused meanwhile.
    pressed_ = false;
    applyTint();
}

void Selectable::remapReferences(const ReferenceMap& map) { map.remap(target_); }

void Selectable::applyTint() {
    // Disabled takes precedence over pressed.
    if (Graphic* g = targetGraphic()) g->setStateTint(!interactable_ ? kDisabled : pressed_ ? kPressed : kNormal);
}

}  // namespace engine::ui
