#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "app/options.h"

namespace demo {
class AutoplayRoad;
}
namespace engine {
class SdlApp;
class World;
}  // namespace engine

namespace app {

class WindowRunFlags;

// No window could be opened (no display, no video driver); the caller may run headless instead.
class DisplayUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs the product in a real window with sound; returns the exit code. Throws DisplayUnavailable
// when the window cannot be opened, and start-up failures after the world was shut down.
int runWindow(const Options& options, const std::vector<std::string>& arguments);

// The frames of a window run, until the window closes, the product quits, the road is completed or
// the options' frame or time limit is reached; returns the frames run. `runFlags` are synced every frame.
long long runWindowFrames(engine::World& world, engine::SdlApp& window, const Options& options,
                          const demo::AutoplayRoad* road, WindowRunFlags* runFlags = nullptr);

}  // namespace app
