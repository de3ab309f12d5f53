/*
 * Moves the object after its target: three engine callbacks compare updateToUse with their own
 * kind, and the matching one calls follow with its time step. There the wanted position is the
 * target plus offset or a damped step, and each axis is then limited on its own. InitCamera has to
 * run first, since it measures the offset and the resting position. The smooth path also carries
 * its velocity and look-ahead from step to step.
 */
#include "src/visual/follower_cam.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "src/visual/smooth_damp.h"

namespace VimoUtils::Visual {

using engine::Vec3;

void FollowerCam::InitCamera() {
    // Taken even without a target; the offset is then left as it was, and calling this again once
    // a target is set measures it.
    originalPosition = transform().position();
    if (!target) return;
    Vec3 targetPosition = target->transform().position();
    offset = originalPosition - targetPosition;
    targetLastPostion = targetPosition;
}

void FollowerCam::update() {
    if (updateToUse == UpdateToUse::EVERY_FRAME) follow(static_cast<float>(world().time().deltaTime));
}

void FollowerCam::fixedUpdate() {
    if (updateToUse == UpdateToUse::PHYSICS_STEP) follow(static_cast<float>(world().time().fixedDeltaTime));
}

void FollowerCam::lateUpdate() {
    if (updateToUse == UpdateToUse::AFTER_FRAME) follow(static_cast<float>(world().time().deltaTime));
}

void FollowerCam::follow(float deltaTime) {
    if ((!followOnX && !followOnY) || !target) return;
    Vec3 targetPosition = target->transform().position();
    Vec3 wanted = useSmoothFollow ? smoothStep(targetPosition, deltaTime) : targetPosition + offset;
    // An axis that is not followed goes back to its start coordinate, not its current one, and Z
    // is held at the start value.
    transform().setPosition({onAxis(wanted.x, originalPosition.x, followOnX, constrainedOnX, minX, maxX),
                             onAxis(wanted.y, originalPosition.y, followOnY, constrainedOnY, minY, maxY),
                             originalPosition.z});
    targetLastPostion = targetPosition;
}

Vec3 FollowerCam::smoothStep(Vec3 targetPosition, float deltaTime) {
    Vec3 goal = useOffsetForSmooth ? targetPosition + offset : targetPosition;
    // This is the distance moved in one step, not per second: at 60 steps a second a speed of 3
    // gives 0.05, which stays below the threshold of 0.1.
    float movedX = targetPosition.x - targetLastPostion.x;
    if (std::abs(movedX) > LOOK_AHEAD_THRESHOLD)
        lookAheadPosition = Vec3{movedX > 0 ? LOOK_AHEAD_DISTANCE : -LOOK_AHEAD_DISTANCE, 0, 0};
    else
        lookAheadPosition = moveTowards(lookAheadPosition, Vec3{}, LOOK_AHEAD_RETURN_SPEED * deltaTime);
    Vec3 current = transform().position();
    Vec3 aim = goal + lookAheadPosition;
    // Aiming at the current depth leaves no Z distance for the damping to cover.
    aim.z = current.z;
    return smoothDamp(current, aim, currentVelocity, smoothing, deltaTime);
}

float FollowerCam::onAxis(float wanted, float original, bool followed, bool constrained, float min, float max) const {
    if (!followed) return original;
    // std::clamp requires the low bound not to exceed the high one; with min 5 and max 2 the range
    // becomes 5 to 5.
    return constrained ? std::clamp(wanted, min, std::max(min, max)) : wanted;
}

}  // namespace VimoUtils::Visual
