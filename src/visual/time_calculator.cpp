/*
 * Scales a reference time by the ratio of a new distance to the reference distance, so that
 * motions keep the same speed. With 10 units in 2 seconds, 25 units take 2 * 25 / 10 = 5 seconds.
 * The point overloads reduce to the distance ones, so the constructor's zero check covers both.
 */
#include "src/visual/time_calculator.h"

#include "src/common/exceptions.h"

namespace VimoUtils::Visual {

TimeCalculator::TimeCalculator(engine::Vec3 refPoint1, engine::Vec3 refPoint2, float time)
    : TimeCalculator((refPoint2 - refPoint1).length(), time) {}

TimeCalculator::TimeCalculator(float distance, float time) : _distance(distance), _time(time) {
    if (distance == 0 || time == 0) throw ArgumentException("Distance and/or time cannot be 0");
}

float TimeCalculator::calcTime(engine::Vec3 point1, engine::Vec3 point2) const {
    return calcTime((point2 - point1).length());
}

float TimeCalculator::calcTime(float newDistance) const { return _time * newDistance / _distance; }

}  // namespace VimoUtils::Visual
