#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run_headless.h"
#include "app/run_window.h"

namespace {
bool displayAvailable() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) == "dummy") return false;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || driver;
}
}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    app::Options options;
    try {
        options = app::parseOptions(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vimo: %s\n%s", e.what(), app::usageText());
        return 2;
    }
    if (options.help) {
        std::fputs(app::usageText(), stdout);
        return 0;
    }
    if (options.headless) return app::runHeadless(options, arguments);
    if (!displayAvailable()) {
        std::fputs("vimo: no display found, running headless\n", stderr);
        return app::runHeadless(options, arguments);
    }
    try {
        return app::runWindow(options, arguments);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vimo: cannot open the window (%s), running headless\n", e.what());
        return app::runHeadless(options, arguments);
    }
}
