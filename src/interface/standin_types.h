#pragma once
// Stand-ins for types owned by subsystems that have not landed yet (version check, video description,
// version display). Each sits in the namespace of its owner, so it is deleted
// here when the real one arrives and the callers stay as they are.
#include <memory>

#include "src/common/exceptions.h"
#include "src/events/mouse_event_type.h"
#include <stdexcept>
#include <string>
#include <utility>

namespace VimoUtils::Interface::Standalone {

enum class VersionCheckState : int { NOT_CHECKED = 0, CHECKING = 1, ERROR = 2, OK = 3, NEWER_ON_SERVER = 4 };

}  // namespace VimoUtils::Interface::Standalone

namespace VimoUtils::Interface::UI {

enum class VersionDisplayAlignment { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

}  // namespace VimoUtils::Interface::UI

namespace VimoUtils::Interface::Video {

enum class MovieType { NORMAL = 0, PACKAGED_ASSETS = 1, FORCED_TEMP_FILE = 2 };

// The description of the next video; the player consumes lastInstance.
struct MovieConfig {
    std::string targetMovie;
    std::string targetScene;
    std::string prevScene;
    bool showRestartAndContinue = false;
    bool useLoadingScreen = false;
    bool useActionListForNavigation = false;
    bool showControlUI = false;
    bool skipable = true;
    MovieType type = MovieType::NORMAL;
    bool hideBackButton = false;

    static inline std::shared_ptr<MovieConfig> lastInstance;

    static std::shared_ptr<MovieConfig> Create(std::string targetMovie, std::string targetScene, std::string prevScene,
                                               bool skipable, bool useLoadingScreen, bool showControlUI,
                                               bool showRestartAndContinue, bool useActionListForNavigation,
                                               MovieType type, bool hideBackButton) {
        auto c = std::make_shared<MovieConfig>();
        c->targetMovie = std::move(targetMovie);
        c->targetScene = std::move(targetScene);
        c->prevScene = std::move(prevScene);
        c->skipable = skipable;
        c->useLoadingScreen = useLoadingScreen;
        c->showControlUI = showControlUI;
        c->showRestartAndContinue = showRestartAndContinue;
        c->useActionListForNavigation = useActionListForNavigation;
        c->type = type;
        c->hideBackButton = hideBackButton;
        lastInstance = c;
        return c;
    }
};

}  // namespace VimoUtils::Interface::Video
