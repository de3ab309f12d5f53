#pragma once
// A sprite button of the main menu that puts the pointer cursor back when the pointer leaves it.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "src/events/mouse_event_type.h"
#include "src/interface/menu/menu_pointer.h"

namespace engine {
class GameObject;
}

namespace VimoUtils::Interface {

class InterfaceButton : public engine::Component {
public:
    // EXIT resets the cursor; the other kinds are ignored; an unknown value throws ArgumentException.
    void HandleMouseEvent(engine::GameObject* target, VimoUtils::Events::MouseEventType type);

    void remapReferences(const engine::ReferenceMap& map) override {
        map.remap(normalState);
        map.remap(overState);
    }

    // Editor-set, kept for the scenes that set them.
    engine::Ref<engine::GameObject> normalState;
    engine::Ref<engine::GameObject> overState;
    // The handlers of its pointer component; null on user-interface images, which take clicks their own way.
    MouseHandlers* mEventSystem = nullptr;

protected:
    void awake() override;
};

}  // namespace VimoUtils::Interface
