/*
 * Splits the flight between two frame steps. update() switches the body between resting and flying
 * and turns permitted taps into upward force; lateUpdate() then sets the forward speed and limits
 * the tilt. A tap is judged by what lies under the pointer, using the component names in
 * hitExceptionScriptNames.
 */
#include "src/gameutil/flappy_char.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "src/common/vimo_cam.h"

namespace VimoUtils::Characters {

void FlappyChar::awake() { body.reset(gameObject().getComponent<engine::Rigidbody2D>()); }

bool FlappyChar::checkHit(const engine::RaycastHit2D& hit) const {
    if (!hit.collider) return false;
    const engine::GameObject& target = hit.collider->gameObject();
    // One matching component name is enough; a hit without a collider never matches.
    return std::any_of(hitExceptionScriptNames.begin(), hitExceptionScriptNames.end(),
                       [&](const std::string& name) { return target.getComponent(name) != nullptr; });
}

bool FlappyChar::tapAllowed() const {
    const Common::VIMOCam* cam = Common::VIMOCam::Instance();
    const engine::Vec3 screen = cam ? cam->mousePosition() : engine::Vec3(engine::Input::of(world()).mousePosition());
    const engine::Camera* camera = engine::Camera::main(world());
    if (!camera) return true;
    // The zero-length ray picks out the colliders at the pointer's world position. Just the first
    // hit is judged, and a tap on empty space is allowed, as is one without a main camera.
    const auto hits = engine::Physics2D::of(world()).raycastAll(camera->screenToWorld(screen.xy()), {0, 0});
    return hits.empty() || !checkHit(hits.front());
}

void FlappyChar::flap() {
    if (body) body->addForce({0, forceToAdd});
}

void FlappyChar::update() {
    // Repeated each frame, so a change of `dead` through Init() takes effect at the next update.
    if (body) body->setIsKinematic(dead);
    const engine::Input& input = engine::Input::of(world());
    if (input.getMouseButtonDown(0)) {
        if (!tapAllowed()) return;
        flap();
    }
    for (const engine::Touch& touch : input.touches()) {
        if (touch.phase != engine::TouchPhase::Ended) continue;
        if (tapAllowed()) {
            flap();
            flap();
        }
        break;
    }
}

void FlappyChar::lateUpdate() {
    if (dead || !body) return;
    // Forward speed is overwritten while y is kept, so flaps and gravity still shape the height.
    body->setVelocity({speed, body->velocity().y});
    // A tilt of 60 degrees becomes 45, and -70 becomes -45; a tilt within the limits is not
    // written back.
    const float rotation = body->rotation(), limited = std::clamp(rotation, -45.f, 45.f);
    if (limited != rotation) body->setRotation(limited);
}

}  // namespace VimoUtils::Characters
