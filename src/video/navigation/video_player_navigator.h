#pragma once
// Decides what follows a video: the next playlist step or a scene. The player hands it the
// description it consumed; every operation copes with there being none.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "src/video/movie_config.h"

namespace VimoUtils::Interface::Video {

class VideoPlayerNavigator : public engine::Component {
public:
    std::shared_ptr<MovieConfig> config;

    // With the playlist: its next step; otherwise the target scene.
    virtual void doSkip();
    virtual void goBack() = 0;
    virtual void doContinue() = 0;
    // Without a previous scene: the playlist step before the current one again; otherwise the previous scene.
    virtual void doRestart();
    virtual void loadScene(const std::string& levelName) = 0;
    // Like doSkip, except that the outro of a blocking game step waits for Continue or Restart.
    virtual void videoDone();

protected:
    // The description asks for the playlist and a chapter is chosen.
    bool walksPlaylist() const;
    // The playlist's next step, or the target scene when there is no playlist to walk.
    void moveOn();
    // Back to the chapter screen through a navigation request.
    void requestChapterScreen();
    // Loads at once in the background, without the loading screen.
    void loadDirectly(const std::string& levelName);
    std::string targetScene() const;
    std::string prevScene() const;
    bool useLoadingScreen() const { return config && config->useLoadingScreen; }
    // A blank name cannot be loaded; the main menu stands in for it.
    static std::string sceneOrMainMenu(const std::string& levelName);

private:
    void stepBackOntoRestartedGame() const;
};

}  // namespace VimoUtils::Interface::Video
