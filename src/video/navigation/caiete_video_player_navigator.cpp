/*
 * Routes the moves after a workbook video. Back picks between the previous scene and a chapter
 * screen request, while continue ignores the description's target scene and the playlist. Scene
 * loads meet in loadScene, which goes direct unless the description asks for the loading screen.
 */
#include "src/video/navigation/caiete_video_player_navigator.h"

#include <memory>

#include "src/interface/navigation/navigator.h"
#include "src/interface/scene_names.h"

namespace VimoUtils::Interface::Video {

using Events::EventType;
using Events::NavigationTargetType;

void CaieteVideoPlayerNavigator::goBack() {
    if (config && config->useActionListForNavigation) loadScene(prevScene());
    else
        requestChapterScreen();
}

void CaieteVideoPlayerNavigator::doContinue() { loadScene(SceneNames::MAIN_MENU); }

void CaieteVideoPlayerNavigator::loadScene(const std::string& levelName) {
    const std::string level = sceneOrMainMenu(levelName);
    if (!useLoadingScreen()) {
        loadDirectly(level);
        return;
    }
    auto& navigator = Navigation::Navigator::getInstance();
    // A move that was never requested has no record yet to carry the target kind.
    if (!navigator.currentNavParam)
        navigator.currentNavParam =
            std::make_shared<Events::NavigationEventParams>(EventType::START, NavigationTargetType::CAPITOL);
    // Set before LoadLevel so the record already names the target when the load starts; this
    // overwrites the kind left by an earlier move.
    navigator.currentNavParam->targetType = NavigationTargetType::CAPITOL;
    navigator.LoadLevel(level);
}

}  // namespace VimoUtils::Interface::Video
