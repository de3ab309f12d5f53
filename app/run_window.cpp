/*
 * Opens the window, attaches a sound device if there is one, prepares the world with real video
 * playback and runs frames until something ends the run. runWindowFrames holds the loop and its
 * stopping rules; afterwards runWindow finishes the recording and gathers the failures into the
 * exit code. The order of set-up matters: a window failure must surface before anything is
 * prepared, and the window must outlive the world's shutdown.
 */
#include "app/run_window.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <optional>

#include "app/product_setup.h"
#include "app/run_headless.h"
#include "app/session_recorder.h"
#include "app/window_run_flags.h"
#include "content/demo/autoplay_road.h"
#include "engine/audio/audio_system.h"
#include "engine/backend/sdl/audio_sdl_device.h"
#include "engine/backend/sdl/sdl_app.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"

namespace app {

int runWindow(const Options& options, const std::vector<std::string>& arguments) {
    engine::World world;
    engine::SdlWindowOptions windowOptions;
    windowOptions.fullScreen = options.fullscreen.value_or(false);
    windowOptions.softwareRenderer = !options.gpuRenderer;
    if (options.resolution) {
        windowOptions.width = options.resolution->first;
        windowOptions.height = options.resolution->second;
    }
    // Only opening the window decides whether there is a display; nothing later is mistaken for it.
    std::optional<engine::SdlApp> window;
    try {
        window.emplace(world, windowOptions);
    } catch (const std::exception& e) {
        throw DisplayUnavailable(e.what());
    }
    std::string audioError;
    // A missing sound device is reported but does not fail the run.
    if (auto device = engine::SdlAudioDevice::open({}, &audioError))
        engine::AudioSystem::of(world).setDevice(std::move(device));
    else
        std::fprintf(stderr, "vimo: no sound (%s)\n", audioError.c_str());

    // Declared after the window, so it is destroyed first: the shutdown runs while the window
    // still exists.
    ShutDownOnExit shutDownOnExit(world);
    const std::string firstScene = prepareWorld(world, options, arguments, true);
    auto recorder = startRecording(world, options, arguments);
    world.scenes().loadScene(firstScene);
    auto& application = engine::platform::PlatformServices::of(world).application();
    const auto cursorToken = application.cursorReset().add([] { SDL_SetCursor(SDL_GetDefaultCursor()); });

    WindowRunFlags runFlags(application, *window);
    demo::AutoplayRoad* road = options.autoplay ? &demo::AutoplayRoad::start(world, stdout) : nullptr;
    runWindowFrames(world, *window, options, road, &runFlags);
    const std::string recordingFailure = recorder ? recorder->finish() : std::string();
    application.cursorReset().remove(cursorToken);
    bool failed = reportRunFailures(road, recordingFailure);
    // The clock tells the two causes apart: with a shot due at 5 s, a run that stopped at 3 s
    // ended too early, while one that reached 5 s failed to save it.
    if (options.screenshot && !window->lastScreenshotOk()) {
        std::fprintf(stderr, "vimo: no screenshot was written to %s (%s)\n", options.screenshot->c_str(),
                     world.time().realtimeSinceStartup < options.screenshotAt
                         ? "the run ended before the time --at names"
                         : "the picture could not be saved");
        failed = true;
    }
    return failed ? 1 : 0;
}

// The order of the checks decides what a last frame still does. A quit or a completed road leaves
// before a shot is requested, whereas the frame and time limits are tested after it: with both the
// shot and the limit at 5 s, the first frame to reach 5 s requests the picture and then stops.
long long runWindowFrames(engine::World& world, engine::SdlApp& window, const Options& options,
                          const demo::AutoplayRoad* road, WindowRunFlags* runFlags) {
    // The time condition stays true once it is met; this flag keeps it to a single request.
    bool shotRequested = false;
    long long frame = 0;
    while (window.runFrame()) {
        ++frame;
        if (runFlags) runFlags->sync();
        if (quitRequested(world)) break;
        if (road && road->finished()) break;
        if (options.screenshot && !shotRequested && world.time().realtimeSinceStartup >= options.screenshotAt) {
            window.requestScreenshot(*options.screenshot);
            shotRequested = true;
        }
        // Tested after the frame has run, so a limit of 0 would still run one frame, unlike the
        // headless loop.
        if (options.frames && frame >= *options.frames) break;
        if (options.seconds && world.time().realtimeSinceStartup >= *options.seconds) break;
    }
    // A shot asked for in the last frame is written by the next one.
    if (window.screenshotPending()) window.runFrame();
    return frame;
}

}  // namespace app
