#include "content/demo/placeholder_scenes.h"

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "src/interface/navigation/navigator.h"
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
        // Through the navigator, so the move is covered by the loading screen like every other.
        invoke([next] { VimoUtils::Interface::Navigation::Navigator::getInstance().LoadLevel(next); }, 1.0);
    }
};
}  // namespace

void buildPlaceholderVideoPlayer(engine::World& world) {
    world.createObject("FullscreenPlayer").addComponent<PlaceholderPlayer>();
}

}  // namespace demo
