/*
 * Turns a click on an object into a direct LoadLevel call, without a navigation request. start
 * settles the scene name and subscribes to the object's mouse events, so clicks are heard only
 * once it has run.
 */
#include "src/interface/navigation/scene_loader_button.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "src/events/mouse_event_system.h"
#include "src/interface/navigation/navigator.h"

namespace VimoUtils::Interface {

namespace {
bool blank(const std::string& s) {
    // An empty string counts as blank too. The unsigned char parameter matters because isspace is
    // undefined for negative values.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

void SceneLoaderButton::start() {
    if (blank(sceneToLoad)) sceneToLoad = gameObject().name();
    auto& pointer = gameObject().getOrAddComponent<VimoUtils::Events::MouseEventSystem>();
    listen(pointer.MouseEvent, [this](engine::GameObject* target, VimoUtils::Events::MouseEventType type) {
        HandleMouseEvent(target, type);
    });
}

void SceneLoaderButton::HandleMouseEvent(engine::GameObject*, VimoUtils::Events::MouseEventType type) {
    if (type != VimoUtils::Events::MouseEventType::CLICK) return;
    Navigation::Navigator::getInstance().LoadLevel(sceneToLoad);
}

}  // namespace VimoUtils::Interface
