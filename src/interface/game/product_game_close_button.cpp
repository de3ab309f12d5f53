/*
 * Lets the player leave once: a started load clears canExit, and taps during any running load are
 * ignored without using it up.
 */
#include "src/interface/game/product_game_close_button.h"

#include "src/interface/navigation/navigator.h"
#include "src/interface/scene_names.h"

namespace Scripts::Interface {

void GameCloseButton::doExit() {
    auto& navigator = VimoUtils::Interface::Navigation::Navigator::getInstance();
    if (!canExit || navigator.isLoading()) return;
    navigator.LoadLevel(VimoUtils::Interface::SceneNames::MAIN_MENU);
    canExit = false;
}

}  // namespace Scripts::Interface
