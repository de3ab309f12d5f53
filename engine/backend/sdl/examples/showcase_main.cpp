// Opens the window with the rendering showcase.
//   render_showcase [--screenshot FILE.png --at SECONDS] [--frames N] [--fullscreen] [--resolution WxH] [--at-rest]
// --software-renderer uses SDL's CPU renderer; --at-rest freezes the animations (time scale 0): an idle scene, for
// measuring the loop's cost.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/backend/sdl/sdl_app.h"
#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "engine/ui/showcase.h"

// Options are parsed before any window exists, and a bad one returns 2. After that the app is
// stepped until runFrame() returns false or the frame limit is reached; a standard exception on
// the way is logged, printed and turned into exit code 1.
int main(int argc, char** argv) {
    engine::SdlWindowOptions options;
    options.title = "vimo render showcase";
    std::string screenshot;
    double at = 1;
    // Zero means no limit, which is also what atol gives for text that is not a number.
    long frames = 0;
    bool atRest = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option that needs a value but comes last matches no branch and ends in the usage
        // message.
        bool hasValue = i + 1 < argc;
        if (a == "--screenshot" && hasValue) screenshot = argv[++i];
        else if (a == "--at" && hasValue)
            at = std::atof(argv[++i]);
        else if (a == "--frames" && hasValue)
            frames = std::atol(argv[++i]);
        else if (a == "--at-rest")
            atRest = true;
        else if (a == "--software-renderer")
            options.softwareRenderer = true;
        else if (a == "--fullscreen")
            options.fullScreen = true;
        else if (a == "--windowed")
            options.fullScreen = false;
        else if (a == "--resolution" && hasValue &&
                 std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) == 2) {
        } else {
            // A resolution that does not parse lands here too: "1280x720" fills both fields and
            // takes the empty branch above, while "1280" yields one number and is refused.
            std::fprintf(stderr,
                         "usage: %s [--screenshot FILE.png --at SECONDS] [--frames N] [--fullscreen|--windowed] "
                         "[--resolution WxH] [--at-rest] [--software-renderer]\n",
                         argv[0]);
            return 2;
        }
    }
    try {
        // Declared before the app, which is given a reference to it, so the world is destroyed
        // after the app.
        engine::World world;
        engine::SdlApp app(world, options);
        engine::buildRenderShowcase(world);
        if (atRest) world.setTimeScale(0);
        bool shotRequested = false;
        // runFrame() sits in the condition, so the body sees a frame that has already run: with
        // --frames 3 it is called three times.
        for (long frame = 1; app.runFrame(); ++frame) {
            if (frame == 1) {
                // Monotonic clock of the machine, so a launcher script can compute the time to the first frame.
                auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("first_frame_monotonic %.6f\n", std::chrono::duration<double>(now).count());
                // Output to a pipe is buffered in blocks; without the flush a launcher would get
                // the line late.
                std::fflush(stdout);
            }
            // A screenshot spans two passes: this one requests it, and the next, after another
            // runFrame(), reports the result. Clearing the name then disables both branches.
            if (!screenshot.empty() && !shotRequested && world.time().realtimeSinceStartup >= at) {
                app.requestScreenshot(screenshot);
                shotRequested = true;
            } else if (shotRequested && !screenshot.empty()) {
                std::printf("screenshot %s %s\n", screenshot.c_str(), app.lastScreenshotOk() ? "written" : "FAILED");
                screenshot.clear();
            }
            if (frames > 0 && frame >= frames) break;
        }
    } catch (const std::exception& e) {
        engine::ConsoleLog::error(e.what());
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
