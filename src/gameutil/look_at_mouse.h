#pragma once
// Turns its object so its up side points at the finger (or at a given point), optionally within an
// angle range; it can be put to sleep for a while.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

namespace VimoUtils::GameUtil {

class LookAtMouse : public engine::Component {
public:
    // Ignores every look from the end of this frame for `seconds` of scaled time.
    void Sleep(float seconds);
    void WakeUp();
    void LookAtObject(const engine::GameObject& obj);
    void LookAtCoord(engine::Vec3 targetCoord);
    bool IsSleeping() const { return _isSleeping; }

    bool AutoLook = true;
    bool clamp = false;
    float minAngle = 0, maxAngle = 0;  // degrees, atan2 of the direction

protected:
    void update() override;

private:
    engine::Routine sleepFor(float seconds);

    bool _isSleeping = false;
    engine::RoutineHandle sleepRoutine;
};

}  // namespace VimoUtils::GameUtil
