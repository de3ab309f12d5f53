#pragma once
// The navigator of most videos: back returns to where the video came from, continue goes on.
#include "src/video/navigation/video_player_navigator.h"

namespace VimoUtils::Interface::Video {

class DefaultVideoPlayerNavigator : public VideoPlayerNavigator {
public:
    // Without the playlist: the previous scene; with it: the chapter screen.
    void goBack() override;
    // Goes on as the end of a video would, but never waits: Continue is what a blocking outro waits for.
    void doContinue() override;
    void loadScene(const std::string& levelName) override;
};

}  // namespace VimoUtils::Interface::Video
