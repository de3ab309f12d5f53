/*
 * Steps through a list of interface actions and turns the current one into a scene change or a
 * video. ProccessAction moves and corrects currentIndex, then Proccess sends a navigation request
 * or hands a new movie to the player. Running past the end leads back to the main menu. Chapters
 * are lists of the same type, reached by index, and elements can be matched back to their action
 * to move the position.
 */
#include "src/interface/playlist/action_list.h"

#include <stdexcept>

#include "engine/core/process_reset.h"
#include "engine/core/world.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/navigation/navigation_event_system.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/scene_names.h"
#include "src/interface/startup_services.h"
#include "src/video/movie_config.h"

namespace VimoUtils::Interface::InterfacePlayList {

using Events::NavigationEventSystem;
using Events::NavigationTargetType;
using Video::MovieConfig;
using Video::MovieType;

int ActionList::AddCapitol(std::vector<InterfaceAction> list) {
    // Each chapter has its own allocation, so a pointer from chapterAt stays valid while more
    // chapters are added, until Clear.
    chapters.push_back(std::unique_ptr<ActionList>(new ActionList(std::move(list))));
    return static_cast<int>(chapters.size()) - 1;
}

ActionList* ActionList::chapterAt(int index) {
    if (index < 0 || index >= chapterCount()) return nullptr;
    return chapters[static_cast<std::size_t>(index)].get();
}

ActionList* ActionList::currentChapter() { return chapterAt(currentChapterIndex); }

void ActionList::Clear() {
    chapters.clear();
    // With -1 chapterAt returns null, so there is no current chapter until an index is set again.
    currentChapterIndex = -1;
}

InterfaceAction* ActionList::CurrentAction() {
    if (actions.empty() || currentIndex < 0) return nullptr;
    // An index past the end gives the last entry: 5 in a list of three yields entry 2.
    return &actions[std::min(static_cast<std::size_t>(currentIndex), actions.size() - 1)];
}

InterfaceAction* ActionList::getActionAt(int index) {
    if (index < 0 || index >= static_cast<int>(actions.size())) return nullptr;
    return &actions[static_cast<std::size_t>(index)];
}

bool ActionList::NextAction() {
    // On the last entry nothing moves: at index 2 of three, 2 + 1 reaches the size and the call
    // returns false.
    if (currentIndex + 1 >= static_cast<int>(actions.size())) return false;
    ++currentIndex;
    return true;
}

void ActionList::ProccessAction(bool advanceBeforeProccess) {
    navLog("Action list processing called!");
    if (advanceBeforeProccess) ++currentIndex;
    // Stepping back from the first entry must not index before the list.
    if (currentIndex < 0) currentIndex = 0;
    const int count = static_cast<int>(actions.size());
    if (currentIndex >= count) {
        // The position goes back to the last entry that is not NONE, stopping at 0 at the latest.
        // For GAME, MOVIE, NONE, advancing from 2 gives 3, which is set to 2 and then to 1, the
        // movie. An empty list ends at 0.
        currentIndex = count > 0 ? count - 1 : 0;
        while (currentIndex > 0 && actions[static_cast<std::size_t>(currentIndex)].type == ActionType::NONE)
            --currentIndex;
        Navigation::Navigator::getInstance().LoadLevel(SceneNames::MAIN_MENU);
        return;
    }
    const InterfaceAction& action = actions[static_cast<std::size_t>(currentIndex)];
    if (action.type != ActionType::NONE) Proccess(action);
}

void ActionList::Proccess(const InterfaceAction& action) {
    navLog("Processing:" + action.ToString());
    switch (action.type) {
        case ActionType::GAME:
        case ActionType::JUMPER: {
            auto kind = action.subType == ActionSubType::GAME_DIFICULTY ? NavigationTargetType::GAME_DIFICULTY
                                                                        : NavigationTargetType::GAME;
            NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
                Events::makeNavigationRequest(kind, action.target));
            break;
        }
        case ActionType::MOVIE: {
            // The configuration must exist before the player is told to take it or its scene is
            // requested. A target "intro" becomes "intro.mp4".
            MovieConfig::Create(action.target + ".mp4", "", "", true, true, action.subType == ActionSubType::PART,
                                false, true, MovieType::NORMAL, false);
            const std::string& scene = engine::World::current().scenes().activeSceneName();
            // When a player scene is already showing, it picks up the new configuration in place
            // and no scene is loaded.
            if (scene == SceneNames::VIDEO_PLAYER || scene == SceneNames::ANDROID_VIDEO_PLAYER)
                StartupServices::get().playerTakeConfig();
            else
                NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
                    Events::makeNavigationRequest(NavigationTargetType::MOVIE));
            break;
        }
        case ActionType::NONE: break;
    }
}

int ActionList::indexOfElement(const CapitolInterface::IElement* element) const {
    if (!element) return -1;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        auto parsed = actions[i].parseName();
        // Entries whose name cannot be parsed are skipped, and among several matches the first one
        // wins.
        if (parsed && parsed->isSameElementMetadata(element)) return static_cast<int>(i);
    }
    return -1;
}

InterfaceAction& ActionList::getActionFromElement(const CapitolInterface::IElement* element) {
    int index = indexOfElement(element);
    if (index < 0) throw std::runtime_error("Could not find action with same definition as element!");
    // The reference points into the list itself, so changes made through it alter the stored
    // action.
    return actions[static_cast<std::size_t>(index)];
}

void ActionList::setCurrentActionFromElement(const CapitolInterface::IElement* element) {
    int index = indexOfElement(element);
    if (index < 0) throw std::runtime_error("Could not find action with same definition as element!");
    // Only the position changes; nothing runs until ProccessAction is called. If no action
    // matches, the throw above leaves the position as it was.
    currentIndex = index;
}

namespace {
const engine::ProcessReset resetForNextRun(&ActionList::Clear);
}  // namespace

}  // namespace VimoUtils::Interface::InterfacePlayList
