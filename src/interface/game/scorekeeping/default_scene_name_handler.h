#pragma once
// Score keys are the game scenes' names: "cap" + chapter + "game" + game.
#include "src/interface/game/scorekeeping/i_scene_name_handler.h"

namespace VimoUtils::Interface::Scorekeeping {

class DefaultSceneNameHandler : public ISceneNameHandler {
public:
    std::string contruct(int cap, int game) override;
    // Throws FormatException when either number is missing.
    std::array<int, 2> parse(const std::string& name) override;
};

}  // namespace VimoUtils::Interface::Scorekeeping
