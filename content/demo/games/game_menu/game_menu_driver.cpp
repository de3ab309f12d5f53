#include "content/demo/games/game_menu/game_menu_driver.h"

#include "content/demo/games/game_menu/game_menu_scene.h"
#include "content/demo/tap.h"

namespace demo::games::game_menu {

bool openGame(engine::World& world, int game) { return tapObject(world, gameButtonName(game)); }

void leaveGameMenu(engine::World& world) { tapObject(world, "Back"); }

}  // namespace demo::games::game_menu
