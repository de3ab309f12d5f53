#pragma once
// How long a control takes to slide from one point to another when `fullTime` is the time for
// the whole way between its two reference points (stands in for the shared TimeCalculator).
#include "engine/core/math.h"

namespace VimoUtils::Interface::Video {

// 0 when the reference points coincide or the time is not positive: the control jumps.
float controlMoveTime(engine::Vec3 referenceA, engine::Vec3 referenceB, engine::Vec3 from, engine::Vec3 to,
                      float fullTime);

}  // namespace VimoUtils::Interface::Video
