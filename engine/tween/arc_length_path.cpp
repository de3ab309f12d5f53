/*
 * Samples the curve once at even parameter steps and stores the length walked up to each sample.
 * at() searches that table for a wanted length and interpolates back to a curve parameter.
 */
#include "engine/tween/arc_length_path.h"

#include <algorithm>

#include "engine/tween/tweens.h"

namespace engine::tweens {

ArcLengthPath::ArcLengthPath(std::vector<Vec3> points, int resolution) : points_(std::move(points)) {
    const int segments = std::max(1, static_cast<int>(points_.size()) - 1);
    // Three points at resolution 10 give 2 segments, 20 chords and 21 samples. Both factors are at
    // least 1, so the tables are never empty after construction.
    const int samples = segments * std::max(1, resolution);
    params_.reserve(static_cast<std::size_t>(samples) + 1);
    lengths_.reserve(static_cast<std::size_t>(samples) + 1);
    Vec3 previous = catmullRom(points_, 0.f);
    float walked = 0;
    for (int i = 0; i <= samples; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(samples);
        Vec3 p = catmullRom(points_, t);
        walked += (p - previous).length();
        previous = p;
        params_.push_back(t);
        lengths_.push_back(walked);
    }
}

Vec3 ArcLengthPath::at(float fraction) const {
    const float total = length();
    // A curve without length (one point, or all points equal) has nothing to walk: follow its parameter.
    if (total <= 0.f) return catmullRom(points_, fraction);
    const float wanted = std::clamp(fraction, 0.f, 1.f) * total;
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), wanted);
    if (it == lengths_.begin()) return catmullRom(points_, params_.front());
    if (it == lengths_.end()) return catmullRom(points_, params_.back());
    // For lengths 0, 2, 6 at parameters 0, 0.5, 1, fraction 0.5 wants length 3: i is 2, k is 0.25
    // and the parameter is 0.625.
    auto i = static_cast<std::size_t>(it - lengths_.begin());
    const float span = lengths_[i] - lengths_[i - 1];
    const float k = span > 0.f ? (wanted - lengths_[i - 1]) / span : 0.f;
    return catmullRom(points_, params_[i - 1] + (params_[i] - params_[i - 1]) * k);
}

}  // namespace engine::tweens
