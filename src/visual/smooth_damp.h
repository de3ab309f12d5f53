#pragma once
// Critically damped approach of a target: eases in and out, never overshoots, no speed limit.
#include "engine/core/math.h"

namespace VimoUtils::Visual {

// `velocity` carries the motion between calls; smoothTime is roughly the time to reach the target.
engine::Vec3 smoothDamp(engine::Vec3 current, engine::Vec3 target, engine::Vec3& velocity, float smoothTime,
                        float deltaTime);

// Moves `current` towards `target` by at most maxDelta.
engine::Vec3 moveTowards(engine::Vec3 current, engine::Vec3 target, float maxDelta);

}  // namespace VimoUtils::Visual
