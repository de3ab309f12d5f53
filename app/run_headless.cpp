/*
 * Plays the product without a window: the world is prepared, recording starts if asked for, the
 * first scene loads, and the runner then steps until a limit, a completed road or a quit.
 * Preparation must come before recording, and recording before the scene load, so that the load
 * itself is recorded. The exit code is 1 just when an autoplay road was started and not completed.
 */
#include "app/run_headless.h"

#include <cstdio>

#include "app/product_setup.h"
#include "app/session_recorder.h"
#include "content/demo/autoplay_road.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/world.h"

namespace app {

namespace {
// Simulated seconds the scripted child may take for the whole road.
constexpr double kAutoplayLimitSeconds = 7200;
}  // namespace

int runHeadless(const Options& options, const std::vector<std::string>& arguments) {
    engine::World world;
    ShutDownOnExit shutDownOnExit(world);
    const std::string firstScene = prepareWorld(world, options, arguments, false);
    auto recorder = startRecording(world, options, arguments);
    world.scenes().loadScene(firstScene);
    engine::HeadlessRunner runner(world);
    demo::AutoplayRoad* road = options.autoplay ? &demo::AutoplayRoad::start(world, stdout) : nullptr;
    const double defaultSeconds = road ? kAutoplayLimitSeconds : 10.0;
    // An explicit frame count wins over seconds. Adding 0.5 before the cast rounds to the nearest
    // frame: 1 s at a step of 0.3 s would give 3.33 + 0.5, cut to 3.
    const long long frames =
        options.frames ? *options.frames
                       : static_cast<long long>(options.seconds.value_or(defaultSeconds) / runner.stepSeconds() + 0.5);
    const long long ran = runHeadlessFrames(world, runner, frames, road);
    if (recorder) recorder->finish();
    std::printf("ran %lld frames headless, scene \"%s\"%s\n", ran, world.scenes().activeSceneName().c_str(),
                quitRequested(world) ? ", quit" : "");
    const bool roadMissed = road && !road->completed();
    if (roadMissed) std::fprintf(stderr, "vimo: the autoplay road was not completed\n");
    return roadMissed ? 1 : 0;
}

long long runHeadlessFrames(engine::World& world, engine::HeadlessRunner& runner, long long frames,
                            const demo::AutoplayRoad* road) {
    long long ran = 0;
    // Tested before each step, so a quit asked for while the first scene loaded runs no frame.
    while (ran < frames && !(road && road->completed()) && !quitRequested(world)) {
        runner.step();
        ++ran;
    }
    return ran;
}

}  // namespace app
