#pragma once
// Spins its object slowly about the vertical axis, one degree per second of frame time. The engine
// draws flat pictures, so the turn shows as the horizontal scale cos(angle) of the scale it started with.
#include "engine/core/component.h"

namespace VimoUtils::GameUtil {

class RotateY : public engine::Component {
public:
    float angleY() const { return angle_; }  // degrees, [0, 360)

protected:
    void start() override;
    void update() override;

private:
    float angle_ = 0;
    float startScaleX_ = 1;
};

}  // namespace VimoUtils::GameUtil
