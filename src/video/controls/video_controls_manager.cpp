/*
 * Watches the pointer each frame and shows or hides a group of controls by how long it has been
 * idle.
 */
#include "src/video/controls/video_controls_manager.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace VimoUtils::Interface::Video {

void VideoControlsManager::start() {
    // Counting from the start of the scene leaves the controls up for the first inputDelay
    // seconds.
    lastInput = world().time().time;
    lastMousePosition = engine::Input::of(world()).mousePosition();
}

void VideoControlsManager::update() {
    const auto& input = engine::Input::of(world());
    const double now = world().time().time;
    const engine::Vec2 position = input.mousePosition();
    if (position != lastMousePosition || input.getMouseButton(0) || input.getMouseButton(1) ||
        input.getMouseButton(2)) {
        lastInput = now;
        lastMousePosition = position;
    }
    const bool show = now <= lastInput + inputDelay;
    for (auto& ref : elements) {
        VideoControlElement* element = ref.get();
        // The showing flag flips when a slide begins, so a running slide is not restarted every
        // frame.
        if (!element || element->showing == show) continue;
        if (show) element->Show(moveSpeed);
        else
            element->Hide(moveSpeed);
    }
}

}  // namespace VimoUtils::Interface::Video
