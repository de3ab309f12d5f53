#include "content/demo/startup_scene.h"

#include "engine/core/world.h"
#include "src/interface/startup/global_init.h"
#include "src/interface/startup/product_config.h"

namespace demo {

void buildStartupScene(engine::World& world, const ProductFile& product) {
    using namespace VimoUtils::Interface;
    // Filled while inactive, so its creation step validates the finished record.
    auto& configObject = world.createObject("ProductConfig");
    configObject.setActive(false);
    product.applyTo(configObject.addComponent<ProductConfig>());
    configObject.setActive(true);

    world.createObject("GlobalInit").addComponent<GlobalInit>();
}

}  // namespace demo
