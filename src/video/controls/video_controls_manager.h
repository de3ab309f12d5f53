#pragma once
// Shows the player's controls while the pointer is in use and slides them away after a few
// seconds without pointer movement or a held button.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/video/controls/video_control_element.h"

namespace VimoUtils::Interface::Video {

class VideoControlsManager : public engine::Component {
public:
    std::vector<engine::Ref<VideoControlElement>> elements;
    float moveSpeed = 0.5f;
    // Seconds without pointer input after which the controls hide.
    float inputDelay = 4;
    double lastInput = 0;
    engine::Vec2 lastMousePosition;

protected:
    void start() override;
    void update() override;
};

}  // namespace VimoUtils::Interface::Video
