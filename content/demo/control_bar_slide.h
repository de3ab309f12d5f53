#pragma once
// Moves the control bar's screen panel with the player's "ButtonFrame": the frame slides between
// its element's visible and hidden world positions, the panel between two anchored heights in
// the same proportion. The panel is shown exactly while the frame is active.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine::ui {
class RectTransform;
}
namespace VimoUtils::Interface::Video {
class VideoControlElement;
}

namespace demo {

class ControlBarSlide : public engine::Component {
public:
    engine::Ref<VimoUtils::Interface::Video::VideoControlElement> frame;
    engine::Ref<engine::ui::RectTransform> panel;
    float shownY = 0;
    float hiddenY = 0;

protected:
    void lateUpdate() override;
};

}  // namespace demo
