#pragma once
// The tiny stand-in game of the demo: one button wins, the other loses.
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "src/events/mouse_event_type.h"
#include "src/interface/game/product_main_game_script.h"

namespace demo {

class DemoGame : public Scripts::Interface::MainGameScript {
public:
    // Pointer handler of both buttons; the game stops reacting once it has ended.
    void HandleMouseEvent(engine::GameObject* target, VimoUtils::Events::MouseEventType type);

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<engine::GameObject> winButton;
    engine::Ref<engine::GameObject> loseButton;

protected:
    void start() override;
};

}  // namespace demo
