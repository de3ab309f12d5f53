#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run_headless.h"
#include "app/run_window.h"

namespace {
// Exit codes: 0 done, 1 the run failed (start-up, the autoplay road), 2 a bad command line.
int run(const app::Options& options, const std::vector<std::string>& arguments) {
    if (options.headless) return app::runHeadless(options, arguments);
    try {
        return app::runWindow(options, arguments);
    } catch (const app::DisplayUnavailable& e) {
        std::fprintf(stderr, "vimo: no display could be opened (%s); running headless, nothing will be shown\n",
                     e.what());
        return app::runHeadless(options, arguments);
    }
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
    try {
        return run(options, arguments);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vimo: %s\n", e.what());
        return 1;
    }
}
