#pragma once
// What the table of games (games.txt) says of one game. The build writes the table itself as
// kGames in game_table.h, and each game's own constant k<Stem> in its namespace.
#include <string_view>

#include "content/demo/games/game_backgrounds.h"

namespace demo::games {

struct GameFacts {
    int chapter;
    int game;                  // its number in the chapter
    const char* scene;         // "cap" + chapter + "game" + game
    GameTheme theme;           // of its painted background
    std::string_view picture;  // catalogue picture of its menu button
    std::string_view name;     // shown under the picture and spoken as nume_joc_<game>
    std::string_view kind;     // the game kind a pack's scene names ("vowels"): the table's stem
};

}  // namespace demo::games
