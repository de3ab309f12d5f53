#pragma once
// A clickable object that loads a scene: its own sceneToLoad, or the scene named like the object.
#include <string>

#include "engine/core/component.h"
#include "src/events/mouse_event_type.h"

namespace engine {
class GameObject;
}

namespace VimoUtils::Interface {

class SceneLoaderButton : public engine::Component {
public:
    SceneLoaderButton() = default;
    explicit SceneLoaderButton(std::string scene) : sceneToLoad(std::move(scene)) {}

    // Pointer handler: CLICK loads the scene, other kinds are ignored.
    void HandleMouseEvent(engine::GameObject* target, VimoUtils::Events::MouseEventType type);

    std::string sceneToLoad;
    bool validate = false;  // editor-set, not used

protected:
    void start() override;
};

}  // namespace VimoUtils::Interface
