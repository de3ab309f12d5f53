/*
 * Plays the child's part around the game menu by tapping objects in the world. `GameMenuTour`
 * opens one game per visit until none is left and then goes back; `walkBackToGameMenu` finds the
 * way from the chapter screen to the menu again through the playlist.
 */
#include "content/demo/games/game_menu/game_menu_driver.h"

#include <memory>

#include "content/demo/games/game_menu/game_menu_scene.h"
#include "content/demo/tap.h"
#include "engine/core/world.h"
#include "src/interface/capitol/capitol_interface.h"
#include "src/interface/capitol/element.h"
#include "src/interface/playlist/action_list.h"

namespace demo::games::game_menu {

namespace {
using VimoUtils::Interface::CapitolInterface::CapitolInterface;
using VimoUtils::Interface::CapitolInterface::Element;
using VimoUtils::Interface::InterfacePlayList::ActionList;

// The chapter screen's element of the last playlist entry before the game menu.
Element* lastElementBeforeMenu(const CapitolInterface& screen, const ActionList& chapter) {
    // Stays -1 when the chapter has no menu, so the second loop never runs and the result is null.
    // Otherwise the search goes backwards from the menu's last entry, passing over entries without
    // a name or without an element on the screen.
    int menu = -1;
    for (std::size_t i = 0; i < chapter.actions.size(); ++i)
        if (chapter.actions[i].target == kGameMenuScene) menu = static_cast<int>(i);
    for (int i = menu - 1; i >= 0; --i) {
        const auto wanted = chapter.actions[static_cast<std::size_t>(i)].parseName();
        if (!wanted) continue;
        for (Element* element : screen.currentCapitolElements())
            if (element->isSameElementMetadata(wanted.get())) return element;
    }
    return nullptr;
}
}  // namespace

bool openGame(engine::World& world, int game) { return tapObject(world, gameButtonName(game)); }

void leaveGameMenu(engine::World& world) { tapObject(world, "Back"); }

// Follows the order of `kMenuGames`. 0 stands for none, so no game may have that number.
int GameMenuTour::nextGame() const {
    for (const MenuGame& game : kMenuGames)
        if (!played_.count(game.game) && playable_(game.game)) return game.game;
    return 0;
}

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
    auto* screen = world.findObjectOfType<CapitolInterface>();
    const ActionList* chapter = ActionList::currentChapter();
    Element* element = screen && chapter ? lastElementBeforeMenu(*screen, *chapter) : nullptr;
    if (!element) return false;
    // One tap per call: the first selects the element, and a later call that finds it active
    // presses play. Call this repeatedly until the screen changes.
    if (screen->ActiveELement() != element) tapWorldPoint(world, element->transform().position());
    else
        tapObject(world, "PlayButton");
    return true;
}

}  // namespace demo::games::game_menu
