/*
 * Parses the command line, then hands the whole run to one mode and returns its exit code. Parsing
 * has its own try block, so that a bad command line gives 2 while an exception from the run gives
 * 1.
 */
#include <cstdio>
#include <exception>
#include <random>
#include <string>
#include <vector>

#include "app/content_check_run.h"
#include "app/layout_check_run.h"
#include "app/options.h"
#include "app/progress_export_run.h"
#include "app/run_headless.h"
#include "app/run_window.h"
#include "app/session_replay.h"

namespace {
// Exit codes: 0 done, 1 the run failed (start-up, the autoplay road, a replay that differs, missing
// content), 2 a bad command line.
int run(app::Options options, const std::vector<std::string>& arguments) {
    // The first mode set wins: with --replay and --check-content both given, the replay runs and
    // the check does not.
    if (options.replay) return app::runReplay(options, stdout);
    if (options.checkContent) return app::runContentCheck(options, stdout);
    if (!options.checkLayout.empty()) return app::runLayoutCheck(options, stdout);
    if (options.exportProgress) return app::runProgressExport(options, stderr);
    // A recorded session is replayed with the seed it ran with.
    if (options.record && !options.seed) options.seed = std::random_device{}();
    if (options.headless) return app::runHeadless(options, arguments);
    try {
        // DisplayUnavailable alone leads to the headless run; other exceptions pass on to main.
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
        // Skips the program's own name, which must therefore be in argv.
        options = app::parseOptions(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vimo: %s\n%s", e.what(), app::usageText());
        return 2;
    }
    // Looked at after the whole line has parsed, so an unknown option beside --help still ends
    // with 2.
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
