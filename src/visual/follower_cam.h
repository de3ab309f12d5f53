#pragma once
// Moves its camera after a target, directly or smoothly with a look-ahead in the direction the target
// runs along X, on the chosen axes and within optional bounds. Without a target it stays put.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace VimoUtils::Visual {

class FollowerCam : public engine::Component {
public:
    enum class UpdateToUse { EVERY_FRAME = 0, PHYSICS_STEP = 1, AFTER_FRAME = 2 };

    static constexpr float LOOK_AHEAD_DISTANCE = 2;
    static constexpr float LOOK_AHEAD_THRESHOLD = 0.1f;
    static constexpr float LOOK_AHEAD_RETURN_SPEED = 0.7f;

    // Takes the start position and the offset to the target.
    void InitCamera();

    engine::Ref<engine::GameObject> target;
    bool followOnX = true, followOnY = true;
    bool constrainedOnX = false, constrainedOnY = false;
    bool useSmoothFollow = false, useOffsetForSmooth = false;
    float smoothing = 0.8f;
    UpdateToUse updateToUse = UpdateToUse::EVERY_FRAME;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    engine::Vec3 offset;

    engine::Vec3 originalPosition, targetLastPostion, lookAheadPosition, currentVelocity;

    void remapReferences(const engine::ReferenceMap& map) override { map.remap(target); }

protected:
    void start() override { InitCamera(); }
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;

private:
    void follow(float deltaTime);
    engine::Vec3 smoothStep(engine::Vec3 targetPosition, float deltaTime);
    float onAxis(float wanted, float original, bool followed, bool constrained, float min, float max) const;
};

}  // namespace VimoUtils::Visual
