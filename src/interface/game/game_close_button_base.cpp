#include "src/interface/game/game_close_button_base.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace VimoUtils::Interface {

void GameCloseButtonBase::handleCloseGame(engine::GameObject*, MouseEventType type) {
    if (type == MouseEventType::CLICK) doExit();
}

void GameCloseButtonBase::update() {
    if (engine::Input::of(world()).getKeyDown(engine::KeyCode::Escape)) doExit();
}

}  // namespace VimoUtils::Interface
