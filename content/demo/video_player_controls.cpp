#include "content/demo/video_player_controls.h"

#include "content/demo/player_button_face.h"
#include "content/demo/player_control_bar.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "src/video/controls/player_button.h"
#include "src/video/fullscreen_player.h"

namespace demo {

void addVideoPlayerControls(engine::World& world, VimoUtils::Interface::Video::FullscreenPlayer& player) {
    namespace build = engine::ui::build;
    auto& canvas = build::overlayCanvas(world, "PlayerControls", {1280, 720}, 0.5f, 10);
    build::ensureEventSystem(world);
    auto& follow = canvas.gameObject().addComponent<FollowPlayerButtons>();
    const struct {
        VimoUtils::Interface::Video::PlayerButton* source;
        FaceLayout layout;
    } faces[] = {
        {player.backButton.get(), {"BackFace", "◀ Înapoi", {0, 1}, {110, -50}, {180, 64}}},
        {player.skipButton.get(), {"SkipFace", "Sari ▶▶", {1, 1}, {-110, -50}, {180, 64}}},
        {player.restartButton.get(), {"RestartFace", "↻ Din nou", {0.5f, 0.5f}, {-150, -40}, {240, 90}}},
        {player.continueButton.get(), {"ContinueFace", "Mai departe ▶", {0.5f, 0.5f}, {150, -40}, {240, 90}}},
    };
    for (const auto& f : faces)
        if (f.source) addButtonFace(canvas, follow, *f.source, f.layout);
    addPlayerControlBar(canvas, follow, player);
}

}  // namespace demo
