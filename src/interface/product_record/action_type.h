#pragma once
// What a playlist entry does, and the finer kinds that matter to the chapter screen and the player.

namespace VimoUtils::Interface::InterfacePlayList {

enum class ActionType { GAME = 0, MOVIE = 1, JUMPER = 2, NONE = 3 };

enum class ActionSubType {
    NONE = 0,
    PART = 1,
    GAME_INTRO = 2,
    GAME_DIFICULTY = 3,
    NON_VISUAL = 4,
    NONE_BLOCKING_OUTRO = 5
};

const char* actionTypeName(ActionType type);
const char* actionSubTypeName(ActionSubType subType);

}  // namespace VimoUtils::Interface::InterfacePlayList
