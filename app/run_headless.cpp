/*
 * Runs a prepared world on a simulated clock, without real video playback, until its frame count
 * is reached, the autoplay road is finished or the product quits. runHeadless works out the count,
 * runHeadlessFrames takes the steps, and reportRunFailures turns what went wrong into messages and
 * a flag that becomes exit code 1.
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
    // The recorder and the runner are declared later, so they are destroyed before this guard
    // shuts the world down.
    ShutDownOnExit shutDownOnExit(world);
    const std::string firstScene = prepareWorld(world, options, arguments, false);
    auto recorder = startRecording(world, options, arguments);
    world.scenes().loadScene(firstScene);
    engine::HeadlessRunner runner(world);
    demo::AutoplayRoad* road = options.autoplay ? &demo::AutoplayRoad::start(world, stdout) : nullptr;
    const double defaultSeconds = road ? kAutoplayLimitSeconds : 10.0;
    // An explicit frame count wins over seconds. Adding 0.5 rounds to the nearest whole frame: 10
    // s at a step of 0.02 s gives 500.5, cut to 500, even if the division lands just under 500.
    const long long frames =
        options.frames ? *options.frames
                       : static_cast<long long>(options.seconds.value_or(defaultSeconds) / runner.stepSeconds() + 0.5);
    const long long ran = runHeadlessFrames(world, runner, frames, road);
    const std::string recordingFailure = recorder ? recorder->finish() : std::string();
    std::printf("ran %lld frames headless, scene \"%s\"%s\n", ran, world.scenes().activeSceneName().c_str(),
                quitRequested(world) ? ", quit" : "");
    bool failed = reportRunFailures(road, recordingFailure);
    // Asking for a picture fails the run even when all its frames ran.
    if (options.screenshot) {
        std::fprintf(stderr, "vimo: no screenshot was written to %s: a headless run shows nothing\n",
                     options.screenshot->c_str());
        failed = true;
    }
    return failed ? 1 : 0;
}

bool reportRunFailures(const demo::AutoplayRoad* road, const std::string& recordingFailure) {
    bool failed = false;
    if (road && !road->finished()) {
        std::fprintf(stderr, "vimo: the autoplay road was not completed\n");
        failed = true;
    }
    if (road)
        for (const auto& failure : road->failures()) {
            std::fprintf(stderr, "vimo: on the autoplay road %s\n", failure.c_str());
            failed = true;
        }
    if (!recordingFailure.empty()) {
        std::fprintf(stderr, "vimo: %s\n", recordingFailure.c_str());
        failed = true;
    }
    return failed;
}

long long runHeadlessFrames(engine::World& world, engine::HeadlessRunner& runner, long long frames,
                            const demo::AutoplayRoad* road) {
    long long ran = 0;
    // Tested before each step, so a count of 0 steps nothing.
    while (ran < frames && !(road && road->finished()) && !quitRequested(world)) {
        runner.step();
        ++ran;
    }
    return ran;
}

}  // namespace app
