#pragma once
// The first chapter's game menu: one button per game of the table (kGames) with the game's picture and name; a button
// plays the game's introduction and then opens the game. "Înapoi" goes back to the chapter.
#include <optional>
#include <string>
#include <string_view>

#include "content/demo/games/game_table.h"

namespace engine {
class World;
}

namespace demo::games::game_menu {

inline constexpr const char* kGameMenuScene = "cap1meniu";

// Where the game menu stands in the chapter playlists.
struct MenuStop {
    int chapter;  // index
    int entry;
};
std::optional<MenuStop> gameMenuStop();

// "game" + N, the name the menu button of game N carries.
std::string gameButtonName(int game);

void buildGameMenuScene(engine::World& world);

}  // namespace demo::games::game_menu
