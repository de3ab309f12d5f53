#pragma once
// A button of the player scene: shown or hidden with its object, clicked by whoever handles the
// pointer (or a test). A hidden button ignores clicks.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"

namespace VimoUtils::Interface::Video {

class PlayerButton : public engine::Component {
public:
    engine::Event<> onClick;

    void click() {
        if (isActiveAndEnabled()) onClick.raise();
    }
    void setVisible(bool visible) { gameObject().setActive(visible); }
    bool visible() const { return gameObject().activeSelf(); }
};

}  // namespace VimoUtils::Interface::Video
