#pragma once
// Small geometry helpers: launching bodies, normal angles, midpoints.
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace VimoUtils::Visual {

class Geom {
public:
    static constexpr const char* LAUNCH_WITHOUT_BODY = "Only an object with a Rigidbody2D can be launched.";
    // Points closer than this give no direction, hence no force.
    static constexpr float MIN_LAUNCH_DISTANCE = 0.00001f;

    static inline int _rows = 0;
    static inline int _cols = 0;
    static inline float _size = 0;
    static inline engine::Ref<engine::GameObject> _gridTemplate;

    // One force of `velocity` along the XY direction from launchPoint to target. The object must have
    // a 2D rigid body.
    static void launchObj(engine::GameObject& objToLaunch, engine::Vec3 launchPoint, engine::Vec3 target,
                          float velocity);
    static void launchObj(engine::Rigidbody2D& objToLaunch, engine::Vec3 launchPoint, engine::Vec3 target,
                          float velocity);

    // The angle in [0, 360); 0 for an angle that is not finite.
    static float normalRotation(float rot);

    static engine::Vec3 getMidPont(engine::Vec3 p1, engine::Vec3 p2);
};

}  // namespace VimoUtils::Visual
