#pragma once
// What the video player takes from elsewhere: the user's video settings, the playback facility,
// temporary files and the preferences store. Each entry has a working default; the application
// (and tests) replace entries.
#include <functional>
#include <memory>

#include "src/video/services/temp_file_provider.h"

namespace engine {
class VideoPlayer;
}
namespace engine::platform {
class PreferencesStore;
}

namespace VimoUtils::Interface::Video {

// The settings values the player reads and writes; by default kept in memory.
struct VideoSettingsAccess {
    std::function<float()> MovieVolume;
    std::function<void(float)> setMovieVolume;
    std::function<int()> MobileVideoLoadMode;  // a MobileVideoPlaybackMode
    std::function<int()> AndroidVideoAPI;      // an AndroidVideoAPI, as stored
};

struct VideoServices {
    VideoSettingsAccess settings;
    // A fresh playback facility for a player scene.
    std::function<std::shared_ptr<engine::VideoPlayer>()> createPlayer;
    std::function<ITempFileProvider&()> tempFiles;
    std::function<engine::platform::PreferencesStore&()> preferences;
    // A debug run (a scene opened by name, a replay, a content check) never reaches the menu that
    // would clear the logo count: it reads the stored video-failure memory but writes none of it.
    bool keepsVideoFailureMemory = false;

    VideoServices();
    static VideoServices& get();
    // Back to the defaults (tests).
    static void reset();
};

}  // namespace VimoUtils::Interface::Video
