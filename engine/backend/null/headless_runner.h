#pragma once
// Drives a world without a window or wall clock: every frame advances by the same fixed step.
#include <functional>

namespace engine {

class World;

class HeadlessRunner {
public:
    explicit HeadlessRunner(World& world, double fixedStep = 1.0 / 60.0) : world_(world), dt_(fixedStep) {}

    double stepSeconds() const { return dt_; }
    void step(int frames = 1);
    // Runs frames until `seconds` of simulated time have passed.
    void runFor(double seconds);
    // Runs until the predicate holds (checked after each frame) or the limit passes; returns whether it held.
    bool runUntil(const std::function<bool()>& done, double limitSeconds);

private:
    World& world_;
    double dt_;
};

}  // namespace engine
