/*
 * Drives the game menu by tapping named objects in the world, the way a player would. GameMenuTour
 * remembers which games were opened, and each visit does a single step: open one more game or
 * leave.
 */
#include "content/demo/games/game_menu/game_menu_driver.h"

#include "content/demo/capitol_scene.h"
#include "content/demo/games/game_menu/game_menu_scene.h"
#include "content/demo/tap.h"
#include "engine/core/world.h"
#include "src/interface/capitol/capitol_interface.h"
#include "src/interface/capitol/element.h"

namespace demo::games::game_menu {

bool openGame(engine::World& world, int game) { return tapObject(world, gameButtonName(game)); }

void leaveGameMenu(engine::World& world) { tapObject(world, "Back"); }

// Goes in table order; 0 means none left, so it can't be a game's number.
int GameMenuTour::nextGame() const {
    for (const GameFacts& game : kGames)
        if (!played_.count(game.game) && playable_(game.game)) return game.game;
    return 0;
}

// A game counts as played as soon as its button was tapped; a tap that fails leaves it to be tried
// on the next visit.
void GameMenuTour::visit(engine::World& world) {
    ++visits_;
    const int game = nextGame();
    if (game == 0) {
        leaveGameMenu(world);
        left_ = true;
    } else if (openGame(world, game))
        played_.insert(game);
}

bool walkBackToGameMenu(engine::World& world) {
    using VimoUtils::Interface::CapitolInterface::CapitolInterface;
    auto* screen = world.findObjectOfType<CapitolInterface>();
    engine::GameObject* tile = world.find(kGameMenuTile);
    if (!screen || !tile) return false;
    // Needs two calls: the first taps the tile to make it active, the next, finding it active,
    // taps PlayButton.
    if (screen->ActiveELement() != tile->getComponent<VimoUtils::Interface::CapitolInterface::Element>())
        tapWorldPoint(world, tile->transform().position());
    else
        tapObject(world, "PlayButton");
    return true;
}

}  // namespace demo::games::game_menu
