/*
 * Chooses between two ways onward from a video: stepping the current chapter's playlist, or
 * loading a scene named in the consumed description. Skipping and reaching the end both lead to
 * moveOn, which asks walksPlaylist which way applies. How a scene is loaded is left to the
 * subclass's loadScene. The playlist position is the chapter's own currentIndex, so a restart
 * adjusts that shared index before it replays anything.
 */
#include "src/video/navigation/video_player_navigator.h"

#include <algorithm>
#include <cctype>

#include "engine/core/world.h"
#include "src/common/logging/vimo_logger.h"
#include "src/interface/navigation/navigation_event_system.h"
#include "src/interface/playlist/action_list.h"
#include "src/interface/scene_names.h"

namespace VimoUtils::Interface::Video {

using InterfacePlayList::ActionList;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::ActionType;

namespace {
// Empty text counts as blank, since all_of holds for an empty range. The unsigned char matters:
// isspace is undefined for negative char values.
bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

std::string VideoPlayerNavigator::sceneOrMainMenu(const std::string& levelName) {
    return blank(levelName) ? std::string(SceneNames::MAIN_MENU) : levelName;
}

// True also means currentChapter() is not null, which is why callers dereference it without a
// check of their own.
bool VideoPlayerNavigator::walksPlaylist() const {
    return config && config->useActionListForNavigation && ActionList::currentChapter();
}

std::string VideoPlayerNavigator::targetScene() const { return config ? config->targetScene : std::string(); }
std::string VideoPlayerNavigator::prevScene() const { return config ? config->prevScene : std::string(); }

void VideoPlayerNavigator::moveOn() {
    if (walksPlaylist()) ActionList::currentChapter()->ProccessAction(true);
    else
        loadScene(targetScene());
}

void VideoPlayerNavigator::doSkip() { moveOn(); }

void VideoPlayerNavigator::videoDone() {
    if (walksPlaylist()) {
        // When there is no current action, the video is not held back and moveOn runs.
        const auto* action = ActionList::currentChapter()->CurrentAction();
        if (action && action->type == ActionType::GAME && action->subType != ActionSubType::NONE_BLOCKING_OUTRO) return;
    }
    moveOn();
}

void VideoPlayerNavigator::doRestart() {
    ActionList* current = ActionList::currentChapter();
    if (prevScene().empty() && current) {
        ActionList& chapter = *current;
        // Index 3 becomes 2; index 0 stays 0, so the first step is run again.
        chapter.currentIndex = std::max(0, chapter.currentIndex - 1);
        chapter.ProccessAction(false);
        return;
    }
    // An empty previous scene gets here when no chapter is chosen; the step back then does nothing
    // and loadScene receives the empty name.
    stepBackOntoRestartedGame();
    loadScene(prevScene());
}

// A non-blocking end video has moved the walk past its game already; the game played again must
// find the walk where its first round did, or its second end video would run on by itself.
void VideoPlayerNavigator::stepBackOntoRestartedGame() const {
    if (!walksPlaylist()) return;
    ActionList& chapter = *ActionList::currentChapter();
    // With currentIndex 4 this looks at step 3 and returns to it only if that game's target is the
    // scene about to be reloaded.
    const auto* game = chapter.getActionAt(chapter.currentIndex - 1);
    if (game && game->type == ActionType::GAME && game->subType == ActionSubType::NONE_BLOCKING_OUTRO &&
        game->target == prevScene())
        --chapter.currentIndex;
}

void VideoPlayerNavigator::requestChapterScreen() {
    Events::NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
        Events::makeNavigationRequest(Events::NavigationTargetType::CAPITOL));
}

void VideoPlayerNavigator::loadDirectly(const std::string& levelName) {
    engine::World& world = engine::World::current();
    // An unknown name is logged and no load starts, so the current scene stays.
    if (!world.scenes().hasScene(levelName)) {
        Common::Logging::VIMOLogger::LogError("Could not load " + levelName + ", because no such scene exists.");
        return;
    }
    world.scenes().loadSceneAsync(levelName);
}

}  // namespace VimoUtils::Interface::Video
