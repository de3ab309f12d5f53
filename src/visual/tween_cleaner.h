#pragma once
// Removes its object once Done is raised (at the end of an animation or tween).
#include "src/events/arbitrary_event.h"

namespace VimoUtils::Visual {

class TweenCleaner : public Events::ArbitraryEvent {
protected:
    void awake() override;
};

}  // namespace VimoUtils::Visual
