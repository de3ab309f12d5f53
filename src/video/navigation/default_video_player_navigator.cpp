/*
 * Chooses the way back from a video by its playlist flag, lets continue share moveOn with
 * skipping, and loads scenes through the loading screen or directly.
 */
#include "src/video/navigation/default_video_player_navigator.h"

#include "src/common/logging/vimo_logger.h"
#include "src/interface/navigation/navigator.h"

namespace VimoUtils::Interface::Video {

void DefaultVideoPlayerNavigator::goBack() {
    if (config && config->useActionListForNavigation) requestChapterScreen();
    else
        loadScene(prevScene());
}

void DefaultVideoPlayerNavigator::doContinue() { moveOn(); }

void DefaultVideoPlayerNavigator::loadScene(const std::string& levelName) {
    const std::string level = sceneOrMainMenu(levelName);
    if (useLoadingScreen()) {
        Navigation::Navigator::getInstance().LoadLevel(level);
        return;
    }
    // Logged before the attempt, so the description is on record even when loadDirectly rejects
    // the scene.
    Common::Logging::VIMOLogger::Log("Loading " + level + " " + (config ? config->ToString() : std::string("null")));
    loadDirectly(level);
}

}  // namespace VimoUtils::Interface::Video
