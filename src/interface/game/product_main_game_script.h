#pragma once
// The base of the product's games: the packaged end video offers to play the game again or to go
// on to the main menu.
#include "src/interface/game/game_end_base.h"

namespace Scripts::Interface {

class MainGameScript : public VimoUtils::Interface::GameEndBase {
public:
    void die(int state) override;
};

}  // namespace Scripts::Interface
