/*
 * Scales the full time by the share of the reference distance that a move covers: 3 of 10 units at
 * 0.5 seconds take 0.15.
 */
#include "src/video/controls/control_move_time.h"

namespace VimoUtils::Interface::Video {

float controlMoveTime(engine::Vec3 referenceA, engine::Vec3 referenceB, engine::Vec3 from, engine::Vec3 to,
                      float fullTime) {
    const float reference = (referenceB - referenceA).length();
    // Guards the division below; the negated comparison also turns away a NaN time.
    if (reference <= 0 || !(fullTime > 0)) return 0;
    return (to - from).length() * fullTime / reference;
}

}  // namespace VimoUtils::Interface::Video
