#pragma once
// The fairy of the fairy way: flies through the points it is given, turned along its way, and
// stands upright again when it arrives.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/tween/easing.h"

class I_Fairy : public engine::Component {
public:
    static constexpr float kUprightSeconds = 0.5f;

    // Raises OnFairyReachedPoint once, after the flight and the turn upright.
    void FlyAlong(std::vector<engine::Vec3> points);
    bool Flying() const { return flying_; }

    float moveSpeed = 2.5f;                        // seconds of one flight
    engine::Ease moveType = engine::Ease::Linear;  // the flight does not use it
    engine::Event<> OnFairyReachedPoint;

private:
    void arrive();

    bool flying_ = false;
};
