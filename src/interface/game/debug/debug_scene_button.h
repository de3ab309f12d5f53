#pragma once
// A button of the debug scene list: shows its object's name and loads the scene of that name directly.
#include "engine/core/component.h"
#include "src/events/mouse_event_type.h"

namespace engine {
class GameObject;
}

namespace VimoUtils::Interface::DebugUtils {

class DebugSceneButton : public engine::Component {
public:
    // Pointer handler: CLICK loads the scene, bypassing the navigator.
    void HandleMouseEvent(engine::GameObject* target, VimoUtils::Events::MouseEventType type);

protected:
    void awake() override;
};

}  // namespace VimoUtils::Interface::DebugUtils
