#include "content/demo/demo_game.h"

namespace demo {

void DemoGame::HandleMouseEvent(engine::GameObject* target, VimoUtils::Events::MouseEventType type) {
    if (type != VimoUtils::Events::MouseEventType::CLICK || gameIsDead || !target) return;
    if (target == winButton.get())
        die(1);
    else if (target == loseButton.get())
        die(0);
}

void DemoGame::remapReferences(const engine::ReferenceMap& map) {
    map.remap(winButton);
    map.remap(loseButton);
}

}  // namespace demo
