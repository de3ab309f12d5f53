/*
 * Ends a product game by configuring its end video and requesting the movie once no heart is still
 * going. No playlist is advanced here, and the game's own scene name goes into the configuration
 * beside the main menu.
 */
#include "src/interface/game/product_main_game_script.h"

#include <string>

#include "engine/core/world.h"
#include "src/interface/game/game_scene_name.h"
#include "src/interface/navigation/navigation_event_system.h"
#include "src/interface/scene_names.h"
#include "src/video/movie_config.h"

namespace Scripts::Interface {

namespace SceneNames = VimoUtils::Interface::SceneNames;
namespace Video = VimoUtils::Interface::Video;
namespace Events = VimoUtils::Interface::Events;

void MainGameScript::die(int state) {
    const auto game = beginEnd(state, SceneNames::MAIN_MENU);
    // No game number means no video, either after an earlier end or for a scene name without one.
    if (!game) return;
    // The product's end videos all carry chapter 1 in their names.
    endWhenHeartsShown([game = *game, won = state == 1, ownScene = world().scenes().activeSceneName()] {
        // Game 3, lost, gives c1o3b.mp4. The scene name was captured when die ran, not when the
        // wait ended.
        Video::MovieConfig::Create(VimoUtils::Interface::endVideoName(1, game, won), SceneNames::MAIN_MENU, ownScene,
                                   true, true, false, true, true, Video::MovieType::PACKAGED_ASSETS, false);
        Events::NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
            Events::makeNavigationRequest(Events::NavigationTargetType::MOVIE));
    });
}

}  // namespace Scripts::Interface
