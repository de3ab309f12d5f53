#pragma once
// A clickable element: onClick is raised for a press and release on it while it is interactable.
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Button : public Selectable {
public:
    Event<> onClick;
    void onPointerClick(const PointerEventData&) override;
};

}  // namespace engine::ui
