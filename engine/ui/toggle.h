#pragma once
// An on/off switch: a click flips it; the check graphic shows while it is on.
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Toggle : public Selectable {
public:
    bool isOn() const { return on_; }
    // Raises onValueChanged when the state changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* g);
    Event<bool> onValueChanged;

    void onPointerClick(const PointerEventData&) override;
    void remapReferences(const ReferenceMap& map) override;

protected:
    void start() override;

private:
    void showGraphic();

    bool on_ = false;
    Ref<Graphic> graphic_;
};

}  // namespace engine::ui
