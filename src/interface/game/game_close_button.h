#pragma once
// The framework games' close button: back to the chapter screen, the marker on the entry before the game.
#include "src/interface/game/game_close_button_base.h"

namespace VimoUtils::Interface {

class GameCloseButton : public GameCloseButtonBase {
public:
    void doExit() override;
};

}  // namespace VimoUtils::Interface
