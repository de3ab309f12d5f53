#pragma once
#include <string>
#include <vector>

#include "app/options.h"

namespace demo {
class AutoplayRoad;
}
namespace engine {
class HeadlessRunner;
class World;
}  // namespace engine

namespace app {

// Runs the product with the null back-ends on a simulated clock; returns the exit code. Start-up
// failures (a bad product file, an unknown scene) are thrown after the world was shut down.
int runHeadless(const Options& options, const std::vector<std::string>& arguments);

// Says on standard error what a run failed to do: the autoplay road not reached its end or with
// things it could not play, a recording that could not be written. True when anything failed.
bool reportRunFailures(const demo::AutoplayRoad* road, const std::string& recordingFailure);

// Steps until `frames` ran, the road (if any) reached its end or the product quit; returns the frames run.
long long runHeadlessFrames(engine::World& world, engine::HeadlessRunner& runner, long long frames,
                            const demo::AutoplayRoad* road);

}  // namespace app
