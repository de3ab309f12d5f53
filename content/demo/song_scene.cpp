/*
 * Builds the song's scene: a title, a drawn picture, a bar of controls and a back button, all
 * connected to one AudioPlayer. The player's object is kept inactive while its fields are filled
 * in and is activated as the last step, so the player does not start with controls missing. A new
 * control therefore has to be connected before that activation.
 */
#include "content/demo/song_scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/demo/demo_sprites.h"
#include "content/demo/player_icons.h"
#include "content/demo/scene_parts.h"
#include "content/demo/tap.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/pixel_canvas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "src/sound_players/audio_player.h"
#include "src/visual/object_sequence.h"

namespace demo {

namespace {

namespace build = engine::ui::build;

constexpr engine::Color kSky{0.98f, 0.86f, 0.62f, 1};
constexpr engine::Color kInk{0.35f, 0.15f, 0.35f, 1};
constexpr engine::Color kDisc{0.55f, 0.35f, 0.75f, 1};
constexpr engine::Color kGrey{0.7f, 0.7f, 0.75f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Vec2 kButtonSize{90, 90};

// Two beamed notes on a disc: the song's picture.
engine::TexturePtr notesPicture(int size) {
    engine::PixelCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    // One pixel less than half the size keeps the disc's rim inside the canvas.
    canvas.circle(s / 2, s / 2, s / 2 - 1, kDisc);
    const float stem = s * 0.035f;
    // Describes a rectangle by the largest signed distance to its four sides: zero or less inside,
    // positive outside. The beam below uses the same form.
    auto box = [](float x0, float y0, float x1, float y1) {
        return [=](float x, float y) { return std::max({x0 - x, x - x1, y0 - y, y - y1}); };
    };
    // One pass per note: a head, and a stem on its right side. Canvas y grows downwards, so the
    // stem runs from 0.27 of the size down to the head at 0.66.
    for (float x : {s * 0.40f, s * 0.66f}) {
        canvas.ellipse(x - s * 0.06f, s * 0.66f, s * 0.085f, s * 0.065f, kWhite);
        canvas.fill(box(x + s * 0.015f, s * 0.27f, x + s * 0.015f + stem, s * 0.66f), kWhite);
    }
    // The beam rises a little to the right.
    canvas.fill(
        [=](float x, float y) {
            // The beam's upper edge, starting at the left stem. With a size of 360 it lies at y =
            // 97.2 there and about 11 pixels higher at the right stem, 93.6 pixels further on. The
            // beam is 0.08 of the size thick, enough to cover the tops of both stems.
            const float top = s * 0.27f - (x - s * 0.415f) * 0.12f;
            return std::max({s * 0.415f - x, x - (s * 0.675f + stem), top - y, y - (top + s * 0.08f)});
        },
        kWhite);
    return canvas.toTexture("song_notes");
}

engine::ui::Button& iconButton(engine::ui::RectTransform& parent, const std::string& name, engine::TexturePtr icon,
                               float x) {
    auto& button = build::button(parent, name, "", kButtonSize);
    auto& rect = *button.gameObject().getComponent<engine::ui::RectTransform>();
    rect.setAnchoredPosition({x, 0});
    auto& image = build::image(rect, "Icon", kWhite);
    image.rectTransform().stretchToParent();
    // Relative to the stretched parent size, so the icon keeps a margin of 8 on each side: 74 by
    // 74 within the 90 by 90 button.
    image.rectTransform().setSizeDelta({-16, -16});
    image.setSprite(engine::Sprite::whole(icon));
    image.setPreserveAspect(true);
    // The icon lies over the button and would otherwise catch the presses meant for it.
    image.setRaycastTarget(false);
    return button;
}

// 48 px high: still a finger wide (9 mm) when a 4:3 screen shows the bar at 0.8 of its size.
engine::ui::Slider& slider(engine::ui::RectTransform& parent, const std::string& name, float x, float width) {
    auto& s = build::slider(parent, name, {width, 48});
    s.gameObject().getComponent<engine::ui::RectTransform>()->setAnchoredPosition({x, 0});
    return s;
}

}  // namespace

void buildSongScene(engine::World& world) {
    createSceneCamera(world, kSky);
    createLabel(world, "Title", "Cântecul numerelor", {0, 3.9f, 0}, 8, kInk);

    auto& root = world.createObject("SongPlayer");
    root.setActive(false);
    auto& player = root.addComponent<VimoUtils::Interface::AudioPlayer>();

    auto& pictures = world.createObject("SongPictures").addComponent<VimoUtils::Visual::ObjectSequence>();
    auto& picture = spriteObject(world, "Song1", notesPicture(360), {0, 0.9f, 0}, &pictures.transform(), 5);
    // The sequence gets this one picture as its only child.
    pictures.children.emplace_back(&picture.gameObject());
    player.image = &pictures;

    auto& canvas = build::overlayCanvas(world, "SongControls", {1280, 720}, 0.5f, 10);
    build::ensureEventSystem(world);
    auto& panel = build::image(canvas, "ControlBar", {0, 0, 0, 0.55f}, {1000, 110}).rectTransform();
    // Anchor and pivot are both at the bottom centre, so the bar's lower edge stays 40 above the
    // bottom of the canvas, whatever the canvas height.
    panel.setAnchors({0.5f, 0}, {0.5f, 0});
    panel.setPivot({0.5f, 0});
    panel.setAnchoredPosition({0, 40});
    // Play and pause share one place on the bar, so just one of them should be visible at a time.
    player.playButton = &iconButton(panel, "Play", playerIcons::play(), -440);
    player.pauseButton = &iconButton(panel, "Pause", playerIcons::pause(), -440);
    player.stopButton = &iconButton(panel, "Stop", playerIcons::stop(), -340);
    player.seekBar = &slider(panel, "SeekBar", 20, 540);
    auto& speaker = build::image(panel, "VolumeIcon", kWhite, {56, 56});
    speaker.setSprite(engine::Sprite::whole(playerIcons::volume()));
    // The speaker is only a sign for the slider beside it and takes no presses.
    speaker.setRaycastTarget(false);
    speaker.rectTransform().setAnchoredPosition({310, 0});
    player.volume = &slider(panel, "Volume", 405, 120);

    // Made of world objects, unlike the controls on the canvas. Its name is also what
    // leaveSongScene() looks for, so the two must change together.
    player.backBtn = &createButton(world, "Back", "◀ Înapoi", {-6.6f, 4.1f, 0}, {2.6f, 1}, kGrey);
    root.setActive(true);
}

void leaveSongScene(engine::World& world) { tapObject(world, "Back"); }

}  // namespace demo
