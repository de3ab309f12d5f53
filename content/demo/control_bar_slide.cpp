/*
 * Reads in the late update how far the frame has slid, as a share from 0 (hidden) to 1 (visible),
 * and places the panel at the same share of its own way.
 */
#include "content/demo/control_bar_slide.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/video/controls/video_control_element.h"

namespace demo {

void ControlBarSlide::lateUpdate() {
    if (!frame || !panel) return;
    const bool shown = frame->gameObject().activeInHierarchy();
    if (panel->gameObject().activeSelf() != shown) panel->gameObject().setActive(shown);
    if (!shown) return;
    const float way = frame->visiblePosition.y - frame->hiddenPosition.y;
    // With hidden at -6, visible at -4 and the frame at -5, the share is 0.5. Equal positions
    // would divide by zero and count as fully shown.
    const float share =
        way == 0 ? 1.f : std::clamp((frame->transform().position().y - frame->hiddenPosition.y) / way, 0.f, 1.f);
    const engine::Vec2 at{panel->anchoredPosition().x, hiddenY + (shownY - hiddenY) * share};
    if (at != panel->anchoredPosition()) panel->setAnchoredPosition(at);
}

}  // namespace demo
