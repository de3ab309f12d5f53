#pragma once
// Drives a world without a window: every frame advances by the same fixed step. While outside work
// the world waits on is in flight (OutsideWork), frames are held back so that simulated time never
// runs ahead of real time: a slow network makes a run slower, never short of time. Otherwise frames run
// as fast as they can.
#include <functional>
#include <optional>

#include "engine/core/outside_work.h"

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
    void stepOnce();

    World& world_;
    double dt_;
    // While outside work is in flight: when it was first seen, and the simulated time run since.
    std::optional<OutsideWork::Clock::time_point> heldSince_;
    double simulatedSinceHeld_ = 0;
};

}  // namespace engine
