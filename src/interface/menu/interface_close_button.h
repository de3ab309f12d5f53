#pragma once
// The main menu's quit button; the Escape key (the phone's back key) quits as well. In kiosk mode
// both ask the parent gate first.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "src/events/mouse_event_type.h"
#include "src/interface/menu/menu_pointer.h"

namespace engine {
class GameObject;
}

namespace VimoUtils::Interface {

class InterfaceCloseButton : public engine::Component {
public:
    // CLICK quits the application.
    void HandleMouseEvent(engine::GameObject* target, VimoUtils::Events::MouseEventType type);

    void remapReferences(const engine::ReferenceMap& map) override { map.remap(spriteRenderer); }

    // Editor-set, kept for the scenes that set it.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    // The handlers of its pointer component, once started.
    MouseHandlers* mouseEventSystem = nullptr;

protected:
    void start() override;
    void update() override;

private:
    void quit();
    void quitNow();
};

}  // namespace VimoUtils::Interface
