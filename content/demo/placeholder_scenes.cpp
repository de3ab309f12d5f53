#include "content/demo/placeholder_scenes.h"

#include <memory>
#include <string>

#include "content/demo/demo_sprites.h"
#include "engine/core/world.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "src/interface/capitol/cap_button.h"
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

void buildPlaceholderMenu(engine::World& world) {
    auto& menu = world.createObject("MainInterface");
    const char* names[] = {"cap1", "cap2", "cap3", "intro"};
    const char* labels[] = {"1", "2", "3", "i"};
    for (int i = 0; i < 4; ++i) {
        auto& button = clickableSprite(world, names[i], engine::shapes::letterTile(labels[i], 160, {0.2f, 0.5f, 0.8f, 1}),
                                       {-4.5f + 3.f * static_cast<float>(i), 0, 0}, &menu.transform(), 10);
        button.gameObject().addComponent<VimoUtils::Interface::CapButton>();
    }
}

}  // namespace demo
