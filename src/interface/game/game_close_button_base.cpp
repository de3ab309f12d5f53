/*
 * Sends a click on its own object and the Escape key to the same doExit(), which the derived
 * button supplies.
 */
#include "src/interface/game/game_close_button_base.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "src/events/pointer_subscription.h"

namespace VimoUtils::Interface {

void GameCloseButtonBase::handleCloseGame(engine::GameObject*, MouseEventType type) {
    if (type == MouseEventType::CLICK) doExit();
}

void GameCloseButtonBase::update() {
    // canExit is not tested on either route, so doExit() has to refuse repeated calls itself.
    if (engine::Input::of(world()).getKeyDown(engine::KeyCode::Escape)) doExit();
}

void GameCloseButtonBase::start() {
    VimoUtils::Events::listenToPointer(*this, &gameObject(), [this](engine::GameObject* target, MouseEventType type) {
        handleCloseGame(target, type);
    });
}

}  // namespace VimoUtils::Interface
