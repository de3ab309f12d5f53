/*
 * Ends a framework game by setting up its end video, requesting the movie and then advancing the
 * chapter playlist, all held back until no heart is still going.
 */
#include "src/interface/game/main_game_script.h"

#include "src/interface/game/game_scene_name.h"
#include "src/interface/navigation/navigation_event_system.h"
#include "src/interface/playlist/action_list.h"
#include "src/interface/scene_names.h"
#include "src/video/movie_config.h"

namespace VimoUtils::Interface {

using InterfacePlayList::ActionList;

void MainGameScript::die(int state) {
    const auto game = beginEnd(state, SceneNames::CHAPTER_SCREEN);
    // Empty means the game had already ended or beginEnd has sent the child elsewhere.
    if (!game) return;
    endWhenHeartsShown([game = *game, won = state == 1] {
        // The chapter index counts from 0 and file names from 1: index 0 and game 3, won, give
        // c1o3g.mp4. The configuration is created before the movie is requested.
        Video::MovieConfig::Create(endVideoName(ActionList::currentChapterIndex + 1, game, won),
                                   SceneNames::CHAPTER_SCREEN, "", true, true, false, true, true,
                                   Video::MovieType::NORMAL, false);
        Events::NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
            Events::makeNavigationRequest(Events::NavigationTargetType::MOVIE));
        if (ActionList* chapter = ActionList::currentChapter()) chapter->ProccessAction(true);
    });
}

}  // namespace VimoUtils::Interface
