/*
 * Assembles the player's object tree: a root with the player component, children placed around it,
 * and a frame that carries the transport buttons, seek bar and volume slider. Each part is created
 * as an object with one component, and its address goes into a field of the player, so the caller
 * receives a player with these links set. The controls manager on the root gets the frame's
 * element, which describes the shown and hidden place of the whole bar.
 */
#include "src/video/video_player_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "src/video/controls/player_button.h"
#include "src/video/controls/player_display.h"
#include "src/video/controls/player_slider.h"
#include "src/video/controls/video_controls_manager.h"
#include "src/video/fullscreen_player.h"

namespace VimoUtils::Interface::Video {

namespace {

// The position is relative to the parent: Play at -7, 0 inside the frame at 0, -4.2 lies at -7,
// -4.2 from the root.
engine::GameObject& child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          engine::Vec3 localPosition) {
    engine::GameObject& object = world.createObject(name, &parent.transform());
    object.transform().setLocalPosition(localPosition);
    return object;
}

PlayerButton& button(engine::World& world, engine::GameObject& parent, const std::string& name, engine::Vec3 at) {
    return child(world, parent, name, at).addComponent<PlayerButton>();
}

}  // namespace

FullscreenPlayer& buildVideoPlayerScene(engine::World& world) {
    engine::GameObject& root = world.createObject("FullscreenPlayer");
    auto& player = root.addComponent<FullscreenPlayer>();
    player.display = &child(world, root, "Display", {0, 0}).addComponent<PlayerDisplay>();
    player.backButton = &button(world, root, "Back", {-7, 4});
    player.skipButton = &button(world, root, "Skip", {7, 4});
    player.restartButton = &button(world, root, "Restart", {-2, -1});
    player.continueButton = &button(world, root, "Continue", {2, -1});
    // Hidden until the player offers them, so they never flash up while the scene comes in.
    player.restartButton->setVisible(false);
    player.continueButton->setVisible(false);

    constexpr engine::Vec3 barShown{0, -4.2f}, barHidden{0, -6.5f};
    // Created at the same position that the element below calls visible, so the bar begins shown.
    engine::GameObject& frame = child(world, root, "ButtonFrame", barShown);
    player.buttonFrame = &frame;
    // Play and Pause take the same spot, so they overlap whenever both are visible.
    player.playButton = &button(world, frame, "Play", {-7, 0});
    player.pauseButton = &button(world, frame, "Pause", {-7, 0});
    player.stopButton = &button(world, frame, "Stop", {-6, 0});
    player.seekBar = &child(world, frame, "SeekBar", {0, 0}).addComponent<PlayerSlider>();
    player.volumeSlider = &child(world, frame, "Volume", {6, 0}).addComponent<PlayerSlider>();

    auto& element = frame.addComponent<VideoControlElement>();
    element.visiblePosition = barShown;
    element.hiddenPosition = barHidden;
    root.addComponent<VideoControlsManager>().elements.push_back(&element);
    return player;
}

}  // namespace VimoUtils::Interface::Video
