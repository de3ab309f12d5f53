#pragma once
// The world's clocks. Scaled time follows timeScale; unscaled and real time do not.
#include <cstdint>

namespace engine {

struct FrameTime {
    double deltaTime = 0;          // scaled seconds of this frame
    double unscaledDeltaTime = 0;  // seconds of this frame
    double time = 0;               // scaled seconds since start
    double unscaledTime = 0;       // seconds since start
    double realtimeSinceStartup = 0;
    double timeScale = 1;
    double fixedDeltaTime = 0.02;
    std::int64_t frameCount = 0;
};

}  // namespace engine
