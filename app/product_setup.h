#pragma once
// Brings a world up with this product: platform folders and services, the start-up wiring, the scenes.
#include <string>
#include <vector>

#include "app/options.h"

namespace engine {
class World;
}

namespace app {

// `arguments`: the command line, program name first. `realPlayback`: decode and show videos (window).
// Returns the first scene to load.
std::string prepareWorld(engine::World& world, const Options& options, const std::vector<std::string>& arguments,
                         bool realPlayback);

// The platform's quit notification (log files close), then the service tables let go of the world.
void shutDown(engine::World& world);

}  // namespace app
