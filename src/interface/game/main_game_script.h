#pragma once
// The framework's game base: the end video leads back to the chapter screen, and the chapter
// playlist moves on while it loads.
#include "src/interface/game/game_end_base.h"

namespace VimoUtils::Interface {

class MainGameScript : public GameEndBase {
public:
    void die(int state) override;
};

}  // namespace VimoUtils::Interface
