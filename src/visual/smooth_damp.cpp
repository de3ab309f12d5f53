/*
 * Provides two stateless steps towards a target, meant to be called repeatedly with the previous
 * result as current. smoothDamp keeps its speed in the caller's velocity, while moveTowards needs
 * no memory.
 */
#include "src/visual/smooth_damp.h"

#include <algorithm>

namespace VimoUtils::Visual {

using engine::Vec3;

namespace {
float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    // The lower bound keeps the division below finite for a smoothTime of zero or less.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    // Padé approximation of exp(-x).
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    Vec3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vec3 output = target + (change + temp) * decay;
    // A positive product means that output lies beyond the target: going from 9 to 10, an output
    // of 10.2 gives 1 * 0.2 > 0. It then snaps to 10 and stops.
    if (dot(target - current, output - target) > 0) {
        output = target;
        velocity = Vec3{};
    }
    return output;
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float length = d.length();
    // The zero check matters for a negative maxDelta, where equal points would otherwise lead to a
    // division by zero.
    if (length <= maxDelta || length == 0) return target;
    return current + d / length * maxDelta;
}

}  // namespace VimoUtils::Visual
