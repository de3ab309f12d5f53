#pragma once
// Slides its object left with game time and jumps back after every tile, so a row of tiles scrolls forever.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace VimoUtils::Visual {

class BackgroundRepeater : public engine::Component {
public:
    float scrollSpeed = 1;
    // A length of 0 or less keeps the object where it started.
    float tileSizeZ = 0;

    engine::Vec3 startPosition;

protected:
    void start() override;
    void update() override;
};

}  // namespace VimoUtils::Visual
