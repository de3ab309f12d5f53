#pragma once
namespace engine {
class World;
}
namespace VimoUtils::Interface::Video {
class FullscreenPlayer;
}

namespace demo {

// Gives the player's buttons, its control bar and the bar's sliders a face the child can use:
// screen elements over the video that forward taps and drags to the player and follow its state.
void addVideoPlayerControls(engine::World& world, VimoUtils::Interface::Video::FullscreenPlayer& player);

}  // namespace demo
