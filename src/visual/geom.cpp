/*
 * Launches bodies, normalises angles and finds midpoints. Launching by object looks up the body
 * and passes it to the launch by body, which turns two points into one force.
 */
#include "src/visual/geom.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "src/common/exceptions.h"

namespace VimoUtils::Visual {

using engine::Vec2;
using engine::Vec3;

void Geom::launchObj(engine::GameObject& objToLaunch, Vec3 launchPoint, Vec3 target, float velocity) {
    auto* body = objToLaunch.getComponent<engine::Rigidbody2D>();
    if (!body) throw ArgumentException(LAUNCH_WITHOUT_BODY, "objToLaunch");
    launchObj(*body, launchPoint, target, velocity);
}

void Geom::launchObj(engine::Rigidbody2D& objToLaunch, Vec3 launchPoint, Vec3 target, float velocity) {
    Vec2 delta = target.xy() - launchPoint.xy();
    float distance = delta.length();
    // Dividing by a distance near zero would give no usable direction. From 0, 0 to 3, 4 the
    // distance is 5, so a velocity of 10 gives the force 6, 8.
    Vec2 force = distance < MIN_LAUNCH_DISTANCE ? Vec2{} : delta / distance * velocity;
    objToLaunch.addForce(force);
}

float Geom::normalRotation(float rot) {
    // Stepping by 360 never ends for infinite or huge angles; the remainder is exact and gives the same result.
    if (!std::isfinite(rot)) return 0;
    float r = std::fmod(rot, 360.f);
    // fmod keeps the sign: -450 leaves -90, which becomes 270.
    if (r < 0) r += 360.f;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which lies outside the
    // range.
    return r >= 360.f ? 0.f : r;
}

Vec3 Geom::getMidPont(Vec3 p1, Vec3 p2) { return (p1 + p2) * 0.5f; }

}  // namespace VimoUtils::Visual
