#pragma once
// Builds the "VideoPlayer" scene: the player with its display, Back and Skip, Restart and
// Continue, and the control bar (transport buttons, seek bar, volume) that hides itself.
namespace engine {
class World;
}

namespace VimoUtils::Interface::Video {

class FullscreenPlayer;

FullscreenPlayer& buildVideoPlayerScene(engine::World& world);

}  // namespace VimoUtils::Interface::Video
