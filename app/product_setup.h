#pragma once
// Brings a world up with this product: platform folders and services, the start-up wiring, the scenes.
#include <string>
#include <vector>

#include "app/options.h"

namespace engine {
class World;
}

namespace engine::platform {
struct Folders;
}

namespace app {

// The run's folders: the command line's overrides over the platform's defaults.
engine::platform::Folders foldersFrom(const Options& options);

// `arguments`: the command line, program name first. `realPlayback`: decode and show videos (window).
// Returns the first scene to load.
std::string prepareWorld(engine::World& world, const Options& options, const std::vector<std::string>& arguments,
                         bool realPlayback);

// Whether the product asked to quit (the menu's close button, Escape on the menu).
bool quitRequested(engine::World& world);

// In order: the scene objects go (videos closed, probes let go), temporary video copies are removed,
// the preferences saved, the platform's quit notification closes the log files, and the service
// tables let go of the world. Safe on a world that was only partly prepared.
void shutDown(engine::World& world);

// Shuts the world down on every way out of a run, exceptions included; declare it right after the
// world so that it runs before the world is destroyed.
class ShutDownOnExit {
public:
    explicit ShutDownOnExit(engine::World& world) : world_(world) {}
    ~ShutDownOnExit();
    ShutDownOnExit(const ShutDownOnExit&) = delete;
    ShutDownOnExit& operator=(const ShutDownOnExit&) = delete;

private:
    engine::World& world_;
};

}  // namespace app
