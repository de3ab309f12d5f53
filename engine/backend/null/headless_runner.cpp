#include "engine/backend/null/headless_runner.h"

#include <cmath>

#include "engine/core/world.h"

namespace engine {

void HeadlessRunner::step(int frames) {
    for (int i = 0; i < frames; ++i) world_.step(dt_);
}

void HeadlessRunner::runFor(double seconds) {
    // Rounded so that runFor(1.0) at 60 Hz is exactly 60 frames.
    step(static_cast<int>(std::llround(seconds / dt_)));
}

bool HeadlessRunner::runUntil(const std::function<bool()>& done, double limitSeconds) {
    const auto frames = static_cast<long long>(std::ceil(limitSeconds / dt_ - 1e-9));
    for (long long i = 0; i < frames; ++i) {
        if (done()) return true;
        world_.step(dt_);
    }
    return done();
}

}  // namespace engine
