#pragma once
// The first chapter's game menu: one button per game with the game's picture and name; a button
// plays the game's introduction and then opens the game. "Înapoi" goes back to the chapter.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace demo::games::game_menu {

inline constexpr const char* kGameMenuScene = "cap1meniu";

struct MenuGame {
    int game;                  // its number in the first chapter
    std::string_view name;     // shown under its picture
    std::string_view picture;  // catalogue picture name
};

// The games that have landed, in menu order.
inline constexpr std::array kMenuGames{
    MenuGame{1, "Vocalele", "albina"},  MenuGame{2, "Bucătăria", "farfurie"}, MenuGame{3, "Borcanele", "capsuna"},
    MenuGame{4, "Zânele", "zana"},      MenuGame{5, "Sunetul m", "melc"},     MenuGame{6, "Sunetul r", "tren"},
    MenuGame{7, "Lăzile", "cutie"},     MenuGame{8, "Săgețile", "castel"},    MenuGame{9, "Fotbal", "minge"},
    MenuGame{10, "Ursulețul", "urs"},   MenuGame{11, "Perechi", "pisica"},    MenuGame{12, "Șoricelul", "soarece"},
    MenuGame{13, "Frunzele", "frunza"}, MenuGame{14, "Grădina", "lalea"},
};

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
