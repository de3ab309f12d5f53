#pragma once
// A menu button that opens one game ("game" + N) after its introduction video, or plays the
// application's introduction ("intro").
#include "engine/core/component.h"
#include "src/events/mouse_event_type.h"

namespace engine {
class GameObject;
}
namespace VimoUtils::Events {
class MouseEventSystem;
}

class GameButton : public engine::Component {
public:
    void OpenGame();
    // Pointer handler: CLICK opens the game.
    void HandleMouseEvent(engine::GameObject* target, VimoUtils::Events::MouseEventType type);

    VimoUtils::Events::MouseEventSystem* mouseEventSystem = nullptr;
    bool isIntroOffline = false;

protected:
    void start() override;
};
