#include "content/demo/video_player_controls.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "src/video/controls/player_button.h"
#include "src/video/fullscreen_player.h"

namespace demo {

namespace {
using VimoUtils::Interface::Video::PlayerButton;

// Shows each screen button exactly while its player button is visible.
class FollowPlayerButtons : public engine::Component {
public:
    std::vector<std::pair<engine::Ref<PlayerButton>, engine::Ref<engine::GameObject>>> pairs;

protected:
    void lateUpdate() override {
        for (auto& [source, face] : pairs)
            if (face) face->setActive(source && source->visible());
    }
};

struct Face {
    PlayerButton* source;
    const char* name;
    const char* label;
    engine::Vec2 anchor;
    engine::Vec2 offset;
    engine::Vec2 size;
};
}  // namespace

void addVideoPlayerControls(engine::World& world, VimoUtils::Interface::Video::FullscreenPlayer& player) {
    namespace build = engine::ui::build;
    auto& canvas = build::overlayCanvas(world, "PlayerControls", {1280, 720}, 0.5f, 10);
    build::ensureEventSystem(world);
    auto& follow = canvas.gameObject().addComponent<FollowPlayerButtons>();
    const Face faces[] = {
        {player.backButton.get(), "BackFace", "◀ Înapoi", {0, 1}, {110, -50}, {180, 64}},
        {player.skipButton.get(), "SkipFace", "Sari ▶▶", {1, 1}, {-110, -50}, {180, 64}},
        {player.restartButton.get(), "RestartFace", "↻ Din nou", {0.5f, 0.5f}, {-150, -40}, {240, 90}},
        {player.continueButton.get(), "ContinueFace", "Mai departe ▶", {0.5f, 0.5f}, {150, -40}, {240, 90}},
    };
    for (const Face& f : faces) {
        if (!f.source) continue;
        auto& button = build::button(canvas, f.name, f.label, f.size);
        auto& rect = button.gameObject().getOrAddComponent<engine::ui::RectTransform>();
        rect.setAnchors(f.anchor, f.anchor);
        rect.setAnchoredPosition(f.offset);
        engine::Ref<PlayerButton> source(f.source);
        button.onClick.add([source] {
            if (source) source->click();
        });
        follow.pairs.emplace_back(source, engine::Ref<engine::GameObject>(button.gameObject()));
    }
}

}  // namespace demo
