#include "app/run_headless.h"

#include <cstdio>

#include "content/demo/demo_product.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

namespace app {

int runHeadless(const Options& options) {
    if (options.seed) engine::Random::seed(*options.seed);
    engine::World world;
    demo::registerScenes(world);
    world.scenes().loadScene(options.scene.value_or(demo::kStartupScene));
    engine::HeadlessRunner runner(world);
    const long long frames =
        options.frames ? *options.frames
                       : static_cast<long long>((options.seconds.value_or(10.0)) / runner.stepSeconds() + 0.5);
    for (long long i = 0; i < frames; ++i) runner.step();
    std::printf("ran %lld frames headless, scene \"%s\"\n", frames, world.scenes().activeSceneName().c_str());
    return 0;
}

}  // namespace app
