/*
 * Turns the object about z towards a touch or a given point. The touch, object and point routes
 * all end in LookAtCoord, so its sleep test covers them all. Sleep starts a routine that sets and
 * later clears that flag.
 */
#include "src/gameutil/look_at_mouse.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace VimoUtils::GameUtil {

void LookAtMouse::update() {
    if (!AutoLook) return;
    const engine::Input& input = engine::Input::of(world());
    for (const engine::Touch& touch : input.touches()) {
        // Only the first touch that began or moved this frame is followed.
        if (touch.phase != engine::TouchPhase::Began && touch.phase != engine::TouchPhase::Moved) continue;
        if (engine::Camera* camera = engine::Camera::main(world())) LookAtCoord(camera->screenToWorld(touch.position));
        return;
    }
}

void LookAtMouse::LookAtCoord(engine::Vec3 targetCoord) {
    if (_isSleeping) return;
    engine::Vec3 direction = targetCoord - transform().position();
    const float length = direction.length();
    direction = length > 1e-5f ? direction / length : engine::Vec3{};
    float angle = std::atan2(direction.y, direction.x) * engine::kRad2Deg;
    // The limits apply before the quarter turn is taken off: a target straight above gives 90,
    // then rotation 0.
    if (clamp) angle = angle < minAngle ? minAngle : (angle > maxAngle ? maxAngle : angle);
    transform().setRotationZ(angle - 90);
}

void LookAtMouse::LookAtObject(const engine::GameObject& obj) { LookAtCoord(obj.transform().position()); }

void LookAtMouse::Sleep(float seconds) {
    // A new sleep replaces a running one, so an older one cannot wake the object early.
    sleepRoutine.stop();
    sleepRoutine = startRoutine(sleepFor(seconds));
}

void LookAtMouse::WakeUp() {
    // A routine still waiting for the frame's end would otherwise set the flag after waking.
    sleepRoutine.stop();
    sleepRoutine = {};
    _isSleeping = false;
}

engine::Routine LookAtMouse::sleepFor(float seconds) {
    co_await engine::EndOfFrame{};
    _isSleeping = true;
    co_await engine::Seconds{seconds};
    _isSleeping = false;
    sleepRoutine = {};
}

}  // namespace VimoUtils::GameUtil
