#pragma once
// The child at the game menu: opens one game, or goes back to the chapter.
namespace engine {
class World;
}

namespace demo::games::game_menu {

// Taps the button of game N.
bool openGame(engine::World& world, int game);
// Taps "Înapoi": the road has played every game from the playlist already.
void leaveGameMenu(engine::World& world);

}  // namespace demo::games::game_menu
