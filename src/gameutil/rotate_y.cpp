/*
 * Fakes a turn by scaling x with the cosine of a growing angle: 60 degrees shows half the width,
 * and beyond 90 the picture is mirrored.
 */
#include "src/gameutil/rotate_y.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace VimoUtils::GameUtil {

void RotateY::start() { startScaleX_ = transform().localScale().x; }

void RotateY::update() {
    angle_ = std::fmod(angle_ + static_cast<float>(world().time().deltaTime), 360.f);
    engine::Vec3 scale = transform().localScale();
    // Starting from the stored scale, not the current one, keeps the factors of successive frames
    // from multiplying up.
    scale.x = startScaleX_ * std::cos(angle_ * engine::kDeg2Rad);
    transform().setLocalScale(scale);
}

}  // namespace VimoUtils::GameUtil
