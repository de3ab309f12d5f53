#pragma once
// Applies the user's choice of playback engine to a player.
#include "src/video/video_setting_kinds.h"

namespace engine {
class VideoPlayer;
}

namespace VimoUtils::Interface::Video {

struct VideoAPIEnforcer {
    static constexpr WindowsVideoAPI DEFAULT_WINDOWS_VIDEO_API = WindowsVideoAPI::FORCE_MF_HW;

    // Does nothing without a player. A stored value that names no engine is logged as an error and
    // the first engine is used, so a damaged setting cannot stop videos from playing.
    static void EnforceAPI(engine::VideoPlayer* player);
};

}  // namespace VimoUtils::Interface::Video
