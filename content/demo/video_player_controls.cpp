/*
 * Puts a screen overlay over the video with a face for each button the player has, then adds the
 * control bar. The back and skip faces come from a small table, while restart and continue go
 * through a helper that also gives them a colour, a larger label and a spoken name. All of them
 * are handed the same FollowPlayerButtons component, which sits on the canvas.
 */
#include "content/demo/video_player_controls.h"

#include "content/demo/player_button_face.h"
#include "content/demo/player_control_bar.h"
#include "content/demo/voices/spoken_name.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "src/video/controls/player_button.h"
#include "src/video/fullscreen_player.h"

namespace demo {

namespace {

using VimoUtils::Interface::Video::PlayerButton;

// Big enough for a child's finger; their centres this far above the bottom edge, below the words
// the end videos show across the middle of the picture.
constexpr engine::Vec2 kChoiceSize{320, 120};
// Half the face height is 60, so the lower edge of a choice stays 50 units above the bottom of the
// canvas.
constexpr float kChoiceLift = 110;
constexpr float kChoiceFontSize = 34;

void addChoiceFace(engine::ui::RectTransform& canvas, FollowPlayerButtons& follow, PlayerButton* source,
                   const FaceLayout& layout, engine::Color colour, const char* spokenName) {
    // The null check comes first because addButtonFace takes the button by reference; a player
    // without this button gets no face.
    if (!source) return;
    auto& face = addButtonFace(canvas, follow, *source, layout);
    voices::speakName(face.gameObject(), spokenName);
    // The Image is used unchecked, so addButtonFace must keep putting one on the face's own
    // object.
    face.gameObject().getComponent<engine::ui::Image>()->setColor(colour);
    // The face starts hidden with its button, so its label is looked for among hidden objects too.
    if (auto* label = face.gameObject().getComponentInChildren<engine::ui::Text>(true))
        label->setFontSize(kChoiceFontSize);
}

}  // namespace

void addVideoPlayerControls(engine::World& world, VimoUtils::Interface::Video::FullscreenPlayer& player) {
    namespace build = engine::ui::build;
    auto& canvas = build::overlayCanvas(world, "PlayerControls", {1280, 720}, 0.5f, 10);
    build::ensureEventSystem(world);
    auto& follow = canvas.gameObject().addComponent<FollowPlayerButtons>();
    const struct {
        PlayerButton* source;
        FaceLayout layout;
    } faces[] = {
        {player.backButton.get(), {"BackFace", "◀ Înapoi", {0, 1}, {110, -50}, {180, 64}}},
        {player.skipButton.get(), {"SkipFace", "Sari ▶▶", {1, 1}, {-110, -50}, {180, 64}}},
    };
    for (const auto& f : faces)
        if (f.source) addButtonFace(canvas, follow, *f.source, f.layout);
    // The two choices sit 190 units either side of the middle; at 320 wide that leaves a gap of 60
    // between them.
    addChoiceFace(canvas, follow, player.restartButton.get(),
                  {"RestartFace", "↻ Din nou", {0.5f, 0}, {-190, kChoiceLift}, kChoiceSize}, {0.2f, 0.45f, 0.85f, 1},
                  "din_nou");
    addChoiceFace(canvas, follow, player.continueButton.get(),
                  {"ContinueFace", "Mai departe ▶", {0.5f, 0}, {190, kChoiceLift}, kChoiceSize}, {0.2f, 0.65f, 0.3f, 1},
                  "mai_departe");
    addPlayerControlBar(canvas, follow, player);
}

}  // namespace demo
