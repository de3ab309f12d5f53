#pragma once
// A game scene's close button: a click or the Escape (back) key leaves the game, once.
#include "engine/core/component.h"
#include "src/events/mouse_event_type.h"

namespace engine {
class GameObject;
}

namespace VimoUtils::Interface {

class GameCloseButtonBase : public engine::Component {
public:
    using MouseEventType = VimoUtils::Events::MouseEventType;

    // Pointer handler: CLICK leaves the game.
    void handleCloseGame(engine::GameObject* target, MouseEventType type);
    virtual void doExit() = 0;

    bool canExit = true;

protected:
    void update() override;

protected:
    void start() override;
};

}  // namespace VimoUtils::Interface
