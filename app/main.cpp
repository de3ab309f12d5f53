#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run_headless.h"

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
    return app::runHeadless(options, arguments);
}
