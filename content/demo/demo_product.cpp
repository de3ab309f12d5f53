#include "content/demo/demo_product.h"

#include "engine/core/world.h"

namespace demo {

void registerScenes(engine::World& world) {
    // The start-up scene grows as the product's start-up sequence lands.
    world.scenes().registerScene(kStartupScene, [](engine::World& w) { w.createObject("Startup"); });
}

}  // namespace demo
