#pragma once
// A control that slides between its visible and its hidden position.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace VimoUtils::Interface::Video {

class VideoControlElement : public engine::Component {
public:
    // Editor-set, in world coordinates.
    engine::Vec3 visiblePosition;
    engine::Vec3 hiddenPosition;
    bool showing = true;

    // `speed` is the time for the whole way between the two positions; a running move is
    // dropped where it is and the new one takes the remaining distance's share of that time.
    void Show(float speed);
    void Hide(float speed);

private:
    void moveTo(engine::Vec3 target, float speed);

    engine::TweenHandle move_;
};

}  // namespace VimoUtils::Interface::Video
