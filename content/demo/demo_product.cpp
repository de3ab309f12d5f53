#include "content/demo/demo_product.h"

#include "content/demo/menu_scene.h"
#include "content/demo/placeholder_scenes.h"
#include "content/demo/startup_scene.h"
#include "engine/core/world.h"
#include "src/interface/scene_names.h"

namespace demo {

void registerScenes(engine::World& world, const ProductFile& product) {
    namespace SceneNames = VimoUtils::Interface::SceneNames;
    auto& scenes = world.scenes();
    scenes.registerScene(kStartupScene, [product](engine::World& w) { buildStartupScene(w, product); });
    scenes.registerScene(SceneNames::VIDEO_PLAYER, buildPlaceholderVideoPlayer);
    scenes.registerScene(SceneNames::MAIN_MENU, buildMenuScene);
}

}  // namespace demo
