/*
 * Lays a visible control bar over a player whose own buttons and sliders hold the state. Buttons
 * go through addButtonFace and the shared follower, sliders through one PlayerSliderFace each, and
 * a ControlBarSlide moves the whole panel with the player's button frame. Controls the player
 * lacks are left out and the rest keep their places.
 */
#include "content/demo/player_control_bar.h"

#include "content/demo/control_bar_slide.h"
#include "content/demo/player_button_face.h"
#include "content/demo/player_icons.h"
#include "content/demo/player_slider_face.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "src/video/controls/player_button.h"
#include "src/video/controls/player_slider.h"
#include "src/video/controls/video_control_element.h"
#include "src/video/fullscreen_player.h"

namespace demo {

namespace {

namespace build = engine::ui::build;
using VimoUtils::Interface::Video::PlayerButton;
using VimoUtils::Interface::Video::PlayerSlider;

constexpr engine::Vec2 kPanelSize{1200, 110};
// Anchored heights of the panel's bottom edge above the screen's bottom.
constexpr float kShownY = 16;
// Gives -130: the panel's top edge then lies 20 units below the screen's bottom, so nothing of it
// shows.
constexpr float kHiddenY = -(kPanelSize.y + 20);
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kButtonSize{90, 90};
constexpr float kSliderHeight = 40;

void addSliderFace(engine::ui::RectTransform& panel, engine::ui::RectTransform& host, PlayerSlider* source,
                   const char* name, float x, float width) {
    if (!source) return;
    auto& face = build::slider(panel, name, {width, kSliderHeight});
    face.gameObject().getComponent<engine::ui::RectTransform>()->setAnchoredPosition({x, 0});
    host.gameObject().addComponent<PlayerSliderFace>().bind(face, *source);
}

}  // namespace

void addPlayerControlBar(engine::ui::RectTransform& host, FollowPlayerButtons& follow,
                         VimoUtils::Interface::Video::FullscreenPlayer& player) {
    // The frame is what the panel slides with, so without it no bar is built at all.
    if (!player.buttonFrame) return;
    auto& panel = build::image(host, "ControlBar", {0, 0, 0, 0.55f}, kPanelSize).rectTransform();
    // Anchor and pivot both sit at the bottom centre, which makes the anchored y the height of the
    // panel's bottom edge. kShownY and kHiddenY count on that.
    panel.setAnchors({0.5f, 0}, {0.5f, 0});
    panel.setPivot({0.5f, 0});
    panel.setAnchoredPosition({0, kShownY});

    // Play and Pause share the spot at x -540; which one is seen follows from the visibility of
    // their sources.
    const struct {
        PlayerButton* source;
        FaceLayout layout;
    } buttons[] = {
        {player.playButton.get(), {"PlayFace", "Play", kCentre, {-540, 0}, kButtonSize, playerIcons::play()}},
        {player.pauseButton.get(), {"PauseFace", "Pause", kCentre, {-540, 0}, kButtonSize, playerIcons::pause()}},
        {player.stopButton.get(), {"StopFace", "Stop", kCentre, {-440, 0}, kButtonSize, playerIcons::stop()}},
    };
    for (const auto& b : buttons)
        if (b.source) addButtonFace(panel, follow, *b.source, b.layout);

    // Positions are centres measured from the panel's centre: the seek bar covers -340 to 300, the
    // speaker 342 to 398 and the volume slider 405 to 575, inside the panel's edge at 600.
    addSliderFace(panel, host, player.seekBar.get(), "SeekFace", -20, 640);
    auto& speaker = build::image(panel, "VolumeIcon", {1, 1, 1, 1}, {56, 56});
    speaker.setSprite(engine::Sprite::whole(playerIcons::volume()));
    speaker.setRaycastTarget(false);
    speaker.rectTransform().setAnchoredPosition({370, 0});
    addSliderFace(panel, host, player.volumeSlider.get(), "VolumeFace", 490, 170);

    auto& slide = host.gameObject().addComponent<ControlBarSlide>();
    slide.frame.reset(player.buttonFrame->getComponent<VimoUtils::Interface::Video::VideoControlElement>());
    slide.panel.reset(&panel);
    slide.shownY = kShownY;
    slide.hiddenY = kHiddenY;
}

}  // namespace demo
