#pragma once
// Opens the publisher's web site in the system browser.
#include <string>

#include "engine/core/component.h"
#include "src/events/mouse_event_type.h"

namespace engine {
class GameObject;
}

namespace VimoUtils::Interface {

class SiteButton : public engine::Component {
public:
    // CLICK opens `url` (http and https only).
    void HandleMouseEvent(engine::GameObject* target, VimoUtils::Events::MouseEventType type);

    // The product's web site address; the scene sets it.
    std::string url;

protected:
    void start() override;
};

}  // namespace VimoUtils::Interface
