/*
 * Maps score keys to numbers and back with the scene name functions. "cap2game3" parses to {2, 3},
 * while "cap2" throws, since a score without both numbers has no place in a list.
 */
#include "src/interface/game/scorekeeping/default_scene_name_handler.h"

#include "src/common/exceptions.h"
#include "src/interface/game/game_scene_name.h"

namespace VimoUtils::Interface::Scorekeeping {

std::string DefaultSceneNameHandler::contruct(int cap, int game) { return gameSceneName(cap, game); }

std::array<int, 2> DefaultSceneNameHandler::parse(const std::string& name) {
    const GameSceneNumbers numbers = readGameSceneName(name);
    if (!numbers.chapter || !numbers.game)
        throw FormatException("The name " + name + " does not give a chapter and a game number.");
    return {*numbers.chapter, *numbers.game};
}

}  // namespace VimoUtils::Interface::Scorekeeping
