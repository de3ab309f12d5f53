/*
 * Turns a press on a menu button into a navigation request, with the object's name deciding the
 * target. start hooks up whichever click source the object has, and both lead to openCap. That
 * either sets up the introduction movie or stores the chosen chapter in ActionList, where the
 * chapter screen picks it up, and only then asks for the navigation.
 */
#include "src/interface/capitol/cap_button.h"

#include <charconv>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/process_reset.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "src/events/mouse_event_proccessor.h"
#include "src/events/mouse_event_system.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/navigation/navigation_event_system.h"
#include "src/interface/playlist/action_list.h"
#include "src/interface/scene_names.h"
#include "src/video/movie_config.h"

namespace VimoUtils::Interface {

using Events::NavigationEventSystem;
using Events::NavigationTargetType;
using InterfacePlayList::ActionList;
using Video::MovieConfig;
using Video::MovieType;

// Sprite buttons take pointer events with hover; user-interface buttons report their own clicks.
void CapButton::start() {
    if (!gameObject().getComponentInChildren<engine::SpriteRenderer>()) {
        if (auto* button = gameObject().getComponent<engine::ui::Button>())
            listen(button->onClick, [this] { openCap(); });
        else
            navError("Chapter button " + gameObject().name() + " has neither a sprite nor a button.");
        return;
    }
    auto& pointer = gameObject().getOrAddComponent<VimoUtils::Events::MouseEventSystem>();
    // This switch sits on the shared event processor, not on this button, and nothing here turns
    // it off again.
    VimoUtils::Events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
    listen(pointer.MouseEvent, [this](engine::GameObject* target, VimoUtils::Events::MouseEventType type) {
        HandleMouseEvent(target, type);
    });
}

void CapButton::HandleMouseEvent(engine::GameObject*, VimoUtils::Events::MouseEventType type) {
    if (type == VimoUtils::Events::MouseEventType::CLICK) openCap();
}

void CapButton::openCap() {
    const std::string& name = gameObject().name();
    if (name == "intro") {
        MovieConfig::Create("intro.mp4", SceneNames::MAIN_MENU, SceneNames::MAIN_MENU, true, true, false, false, false,
                            isIntroOffline ? MovieType::PACKAGED_ASSETS : MovieType::NORMAL, false);
        NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
            Events::makeNavigationRequest(NavigationTargetType::MOVIE));
        return;
    }
    std::string number = name;
    // Removes each "cap" and searches again from the start, so "cap3" leaves "3".
    for (auto at = number.find("cap"); at != std::string::npos; at = number.find("cap")) number.erase(at, 3);
    int chapter = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), chapter);
    // The whole remainder must be a number: "3b" stops at the b and is refused, as are an empty
    // remainder and a value too large for an int.
    if (ec != std::errc{} || end != number.data() + number.size()) {
        navError("Chapter button " + name + " does not name a chapter number.");
        return;
    }
    // Names count from 1 and the index from 0, so "cap3" stores 2. "cap0" passes the parsing and
    // stores -1, which the chapter screen rejects.
    ActionList::currentChapterIndex = chapter - 1;
    // A chapter without playlist is turned back by the chapter screen.
    if (ActionList* list = ActionList::currentChapter()) list->Reset();
    NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
        Events::makeNavigationRequest(NavigationTargetType::CAPITOL));
}

namespace {
// The flag is static and outlives the menu's objects, so it is put back to its default here.
const engine::ProcessReset resetForNextRun([] { CapButton::isIntroOffline = false; });
}  // namespace

}  // namespace VimoUtils::Interface
