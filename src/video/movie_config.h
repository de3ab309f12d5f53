#pragma once
// The description of the next video to play. At most one is pending: whoever wants a video
// played creates one and loads the player scene, which consumes it.
#include <memory>
#include <string>

#include "src/video/movie_type.h"

namespace VimoUtils::Interface::Video {

struct MovieConfig {
    // Relative to the packaged assets folder ("intro.mp4").
    std::string targetMovie;
    // The scene that follows the video.
    std::string targetScene;
    // The scene the video was started from (back and restart).
    std::string prevScene;
    bool showRestartAndContinue = false;
    bool useLoadingScreen = false;
    // The video is a step of the current chapter's playlist.
    bool useActionListForNavigation = false;
    bool showControlUI = false;
    bool skipable = true;
    MovieType type = MovieType::NORMAL;
    bool hideBackButton = false;

    // The pending description.
    static inline std::shared_ptr<MovieConfig> lastInstance;

    // Makes a description and makes it the pending one, replacing any pending one.
    static std::shared_ptr<MovieConfig> Create(std::string targetMovie, std::string targetScene, std::string prevScene,
                                               bool skipable, bool useLoadingScreen, bool showControlUI,
                                               bool showRestartAndContinue, bool useActionListForNavigation,
                                               MovieType type, bool hideBackButton);
    // The pending description, which is no longer pending afterwards; null when there is none.
    static std::shared_ptr<MovieConfig> Consume();
    static bool Exists() { return lastInstance != nullptr; }

    // One line for the log.
    std::string ToString() const;
};

}  // namespace VimoUtils::Interface::Video
