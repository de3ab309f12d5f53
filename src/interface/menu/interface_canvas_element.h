#pragma once
// Base of the main menu's panels: opened with Activate(), closed with closeMe(), and reporting the
// close through ElementClosed so the menu can take pointer events back.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine::ui {
class Canvas;
}

namespace VimoUtils::Interface::UI {

class InterfaceCanvasElement : public engine::Component {
public:
    engine::Event<InterfaceCanvasElement*> ElementClosed;
    engine::Ref<engine::ui::Canvas> canvas;

    virtual void dispatchClosed();
    virtual void Activate() = 0;
    virtual void closeMe() = 0;

protected:
    void awake() override;
};

}  // namespace VimoUtils::Interface::UI
