#include "content/demo/startup_scene.h"

#include "content/demo/games/game_layout.h"
#include "content/demo/loading_screen_template.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "src/interface/startup/global_init.h"
#include "src/interface/startup/product_config.h"

namespace demo {

namespace {
// The demo's scenes bring no camera of their own; this one sees them all, the loading screen included.
void keepMainCamera(engine::World& world) {
    if (engine::Camera::main(world)) return;
    auto& object = world.createObject("Main Camera");
    object.setTag("MainCamera");
    object.transform().setPosition({0, 0, -10});
    auto& camera = object.addComponent<engine::Camera>();
    camera.setBackgroundColor({0.08f, 0.09f, 0.14f, 1});
    camera.setMinimumHalfWidth(games::kLaidOutHalfWidth);
    world.keepAcrossScenes(object);
}
}  // namespace

void buildStartupScene(engine::World& world, const ProductFile& product) {
    using namespace VimoUtils::Interface;
    keepMainCamera(world);
    // Filled while inactive, so its creation step validates the finished record.
    auto& configObject = world.createObject("ProductConfig");
    configObject.setActive(false);
    product.applyTo(configObject.addComponent<ProductConfig>());
    configObject.setActive(true);

    world.createObject("GlobalInit").addComponent<GlobalInit>(&buildLoadingScreenTemplate(world));
}

}  // namespace demo
