#pragma once
// The workbook videos' navigator: back follows the playlist, continue returns to the main menu,
// and loads through the loading screen report the chapter screen as their target.
#include "src/video/navigation/video_player_navigator.h"

namespace VimoUtils::Interface::Video {

class CaieteVideoPlayerNavigator : public VideoPlayerNavigator {
public:
    // With the playlist: the previous scene; without: the chapter screen.
    void goBack() override;
    void doContinue() override;
    void loadScene(const std::string& levelName) override;
};

}  // namespace VimoUtils::Interface::Video
