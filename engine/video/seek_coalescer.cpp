/*
 * Hands out the pending seek once, dropping one that targets the current position.
 */
#include "engine/video/seek_coalescer.h"

namespace engine {

std::optional<double> SeekCoalescer::take(double position) {
    auto target = pending_;
    pending_.reset();
    if (target && *target == position) return std::nullopt;
    return target;
}

}  // namespace engine
