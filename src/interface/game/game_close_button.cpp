/*
 * Leaves a game by moving the playlist position back and then requesting the chapter screen, which
 * marks its element from that position.
 */
#include "src/interface/game/game_close_button.h"

#include "src/interface/navigation/navigation_event_system.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/playlist/action_list.h"

namespace VimoUtils::Interface {

using InterfacePlayList::ActionList;
using InterfacePlayList::ActionType;

void GameCloseButton::doExit() {
    if (!canExit || Navigation::Navigator::getInstance().isLoading()) return;
    canExit = false;
    if (ActionList* chapter = ActionList::currentChapter()) {
        // Steps back one entry, then over entries of type NONE: from 4, with NONE at 3 and another
        // type at 2, it ends on 2. The walk stops at 0, and a start at 0 is held there.
        int index = chapter->currentIndex - 1;
        while (index > 0 && chapter->getActionAt(index) && chapter->getActionAt(index)->type == ActionType::NONE)
            --index;
        chapter->currentIndex = index < 0 ? 0 : index;
    }
    Events::NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
        Events::makeNavigationRequest(Events::NavigationTargetType::CAPITOL));
}

}  // namespace VimoUtils::Interface
