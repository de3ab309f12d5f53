#pragma once
namespace engine {
class World;
}
namespace VimoUtils::Interface::Video {
class FullscreenPlayer;
}

namespace demo {

// Gives the player's back, skip, restart and continue buttons a face the child can tap: screen
// buttons over the video that forward their clicks and follow the player's buttons' visibility.
void addVideoPlayerControls(engine::World& world, VimoUtils::Interface::Video::FullscreenPlayer& player);

}  // namespace demo
