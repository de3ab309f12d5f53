#pragma once
// A chapter button of the main menu ("cap" + chapter number), or the introduction button ("intro").
#include "engine/core/component.h"
#include "src/events/mouse_event_type.h"

namespace engine {
class GameObject;
}

namespace VimoUtils::Interface {

class CapButton : public engine::Component {
public:
    void openCap();
    // Pointer handler: CLICK opens the chapter.
    void HandleMouseEvent(engine::GameObject* target, VimoUtils::Events::MouseEventType type);

    // Copied from the main menu: the introduction video is packaged with the application.
    static inline bool isIntroOffline = false;

protected:
    void start() override;
};

}  // namespace VimoUtils::Interface
