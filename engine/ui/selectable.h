#pragma once
// Base of interactive elements: the interactable switch and colour tints of the target graphic
// for the normal, pressed and disabled states.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handlers.h"

namespace engine::ui {

class Graphic;

class Selectable : public Component, public PointerPressHandler {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Null: the graphic on the same object.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g);
    bool pressed() const { return pressed_; }

    bool acceptsPointer() const override { return true; }
    void onPointerDown(const PointerEventData&) override;
    void onPointerUp(const PointerEventData&) override;
    void remapReferences(const ReferenceMap& map) override;

protected:
    void start() override { applyTint(); }
    // Interactable and on an active object: clicks count.
    bool acceptsInput() const { return interactable_ && isActiveAndEnabled(); }

private:
    void applyTint();

    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> target_;
};

}  // namespace engine::ui
