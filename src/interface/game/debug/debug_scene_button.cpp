/*
 * The object's name serves as both the button's label and the key of the scene to load. On awake
 * the button subscribes to its pointer events and writes the label; a click then looks the name up
 * in the scene list before loading.
 */
#include "src/interface/game/debug/debug_scene_button.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/text_block.h"
#include "src/events/mouse_event_system.h"
#include "src/interface/game/debug/debug_build_game_end_state.h"
#include "src/interface/log/interface_log.h"

namespace VimoUtils::Interface::DebugUtils {

void DebugSceneButton::awake() {
    auto& pointer = gameObject().getOrAddComponent<VimoUtils::Events::MouseEventSystem>();
    listen(pointer.MouseEvent, [this](engine::GameObject* target, VimoUtils::Events::MouseEventType type) {
        HandleMouseEvent(target, type);
    });
    // Only the first child is searched for a label. The subscription is already made, so a button
    // without children still reacts to clicks.
    const auto& children = transform().children();
    if (children.empty()) return;
    if (auto* label = children.front()->gameObject().getComponent<engine::TextBlock>())
        label->setText(gameObject().name());
}

void DebugSceneButton::HandleMouseEvent(engine::GameObject*, VimoUtils::Events::MouseEventType type) {
    if (type != VimoUtils::Events::MouseEventType::CLICK) return;
    // Forgets the previous result before the scene is checked, so even a click on an unknown name
    // clears it.
    DebugBuildGameEndState::lastState = -1;
    const std::string& scene = gameObject().name();
    if (!world().scenes().hasScene(scene)) {
        navError("The debug scene list names " + scene + ", which is no scene.");
        return;
    }
    world().scenes().loadScene(scene);
}

}  // namespace VimoUtils::Interface::DebugUtils
