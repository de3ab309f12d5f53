#include "app/run_headless.h"

#include <cstdio>
#include <exception>

#include "app/product_setup.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/world.h"

namespace app {

int runHeadless(const Options& options, const std::vector<std::string>& arguments) {
    engine::World world;
    try {
        world.scenes().loadScene(prepareWorld(world, options, arguments, false));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vimo: %s\n", e.what());
        return 1;
    }
    engine::HeadlessRunner runner(world);
    const long long frames =
        options.frames ? *options.frames
                       : static_cast<long long>(options.seconds.value_or(10.0) / runner.stepSeconds() + 0.5);
    for (long long i = 0; i < frames; ++i) runner.step();
    std::printf("ran %lld frames headless, scene \"%s\"\n", frames, world.scenes().activeSceneName().c_str());
    shutDown(world);
    return 0;
}

}  // namespace app
