#pragma once
// The surface the video is shown on: black while nothing is loaded, untinted while a video shows.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace VimoUtils::Interface::Video {

class PlayerDisplay : public engine::Component {
public:
    static constexpr engine::Color BLACK{0, 0, 0, 1};
    static constexpr engine::Color WHITE{1, 1, 1, 1};

    engine::Color color = BLACK;
};

}  // namespace VimoUtils::Interface::Video
