#pragma once
// Motion times proportional to a reference: a distance covered in a known time.
#include "engine/core/math.h"

namespace VimoUtils::Visual {

class TimeCalculator {
public:
    // The reference distance is the straight line between the points. Zero distance or time is refused.
    TimeCalculator(engine::Vec3 refPoint1, engine::Vec3 refPoint2, float time);
    TimeCalculator(float distance, float time);

    float Distance() const { return _distance; }
    float Time() const { return _time; }

    float calcTime(engine::Vec3 point1, engine::Vec3 point2) const;
    float calcTime(float newDistance) const;

private:
    float _distance;
    float _time;
};

}  // namespace VimoUtils::Visual
