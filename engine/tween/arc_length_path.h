#pragma once
// A Catmull-Rom curve walked by distance: equal steps of progress cover equal lengths of the curve, however
// unevenly its points are spaced. The length is measured on `resolution` chords per segment.
#include <vector>

#include "engine/core/math.h"

namespace engine::tweens {

class ArcLengthPath {
public:
    explicit ArcLengthPath(std::vector<Vec3> points, int resolution = 10);

    // The point reached after `fraction` (0..1) of the measured length.
    Vec3 at(float fraction) const;
    float length() const { return lengths_.empty() ? 0.f : lengths_.back(); }

private:
    std::vector<Vec3> points_;
    std::vector<float> params_;   // curve parameter of each sample
    std::vector<float> lengths_;  // length walked up to each sample
};

}  // namespace engine::tweens
