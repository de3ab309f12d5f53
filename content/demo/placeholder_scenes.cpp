#include "content/demo/placeholder_scenes.h"

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "src/interface/scene_names.h"
#include "src/interface/standin_types.h"

namespace demo {

namespace {
// "Plays" the described video for a moment, then goes where the description says.
class PlaceholderPlayer : public engine::Component {
protected:
    void start() override {
        auto config = VimoUtils::Interface::Video::MovieConfig::lastInstance;
        std::string next = config && !config->targetScene.empty() ? config->targetScene
                                                                   : VimoUtils::Interface::SceneNames::MAIN_MENU;
        invoke([this, next] { world().scenes().loadScene(next); }, 1.0);
    }
};
}  // namespace

void buildPlaceholderVideoPlayer(engine::World& world) {
    world.createObject("FullscreenPlayer").addComponent<PlaceholderPlayer>();
}

}  // namespace demo
