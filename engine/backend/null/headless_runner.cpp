/*
 * Advances a world by fixed steps. Before each step it checks for pending outside work and, if
 * there is some, sleeps until real time has caught up with the time simulated since that work was
 * first seen.
 */
#include "engine/backend/null/headless_runner.h"

#include <cmath>

#include "engine/core/world.h"

namespace engine {

void HeadlessRunner::stepOnce() {
    auto* work = world_.findService<OutsideWork>();
    if (work && work->pending()) {
        if (!heldSince_) {
            heldSince_ = OutsideWork::Clock::now();
            simulatedSinceHeld_ = 0;
        }
        simulatedSinceHeld_ += dt_;
        work->waitUntil(*heldSince_ + std::chrono::duration_cast<OutsideWork::Clock::duration>(
                                          std::chrono::duration<double>(simulatedSinceHeld_)));
    } else {
        heldSince_.reset();
    }
    world_.step(dt_);
}

void HeadlessRunner::step(int frames) {
    for (int i = 0; i < frames; ++i) stepOnce();
}

void HeadlessRunner::runFor(double seconds) {
    // Rounded so that runFor(1.0) at 60 Hz is exactly 60 frames.
    step(static_cast<int>(std::llround(seconds / dt_)));
}

bool HeadlessRunner::runUntil(const std::function<bool()>& done, double limitSeconds) {
    // The small subtraction keeps rounding noise from adding a frame: a quotient of 6.0000000001
    // gives 6, not 7.
    const auto frames = static_cast<long long>(std::ceil(limitSeconds / dt_ - 1e-9));
    for (long long i = 0; i < frames; ++i) {
        if (done()) return true;
        stepOnce();
    }
    return done();
}

}  // namespace engine
