#pragma once
// The face of the player's control bar: Play, Pause and Stop, the seek bar and the volume on a
// panel at the bottom of the screen that slides with the player's "ButtonFrame".
namespace engine::ui {
class RectTransform;
}
namespace VimoUtils::Interface::Video {
class FullscreenPlayer;
}

namespace demo {

class FollowPlayerButtons;

// `host` stays active (the canvas): the bar's followers live there.
void addPlayerControlBar(engine::ui::RectTransform& host, FollowPlayerButtons& follow,
                         VimoUtils::Interface::Video::FullscreenPlayer& player);

}  // namespace demo
