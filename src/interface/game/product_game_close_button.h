#pragma once
// The product games' close button: back to the main menu.
#include "src/interface/game/game_close_button_base.h"

namespace Scripts::Interface {

class GameCloseButton : public VimoUtils::Interface::GameCloseButtonBase {
public:
    void doExit() override;
};

}  // namespace Scripts::Interface
