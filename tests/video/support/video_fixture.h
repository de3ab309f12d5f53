/*
 * Prepares a world in which the player scene runs against scripted playback and settings held by
 * the fixture. SetUp points the process-wide video services at members of the fixture, registers
 * the player scene and its possible destinations, and stops in "Start". A test then describes a
 * movie and enters the player either directly or through the navigator. Assets, scripts and hooks
 * have to be set before that move, because the player reads them while it starts.
 */
#pragma once
// A headless world with a scripted playback facility, real folders for the preferences and the
// temporary files, and the player's process-wide state reset around each test.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/input/input_script.h"
#include "engine/platform/preferences_store.h"
#include "engine/platform/testing/temp_folder.h"
#include "engine/video/scripted_video_player.h"
#include "src/video/controls/player_button.h"
#include "src/video/fullscreen_player.h"
#include "src/video/movie_config.h"
#include "src/video/services/video_services.h"
#include "src/video/startup_wiring.h"
#include "src/video/video_player_scene.h"
#include "tests/interface/support/interface_fixture.h"
#include "tests/video/support/held_temp_files.h"

namespace videotest {

using VimoUtils::Interface::Video::FullscreenPlayer;
using VimoUtils::Interface::Video::MovieConfig;
using VimoUtils::Interface::Video::MovieType;
using VimoUtils::Interface::Video::VideoServices;

// These statics and services belong to the process and not to the world, so they would otherwise
// carry over from one test to the next.
inline void resetPlayerState() {
    FullscreenPlayer::isDebug = false;
    FullscreenPlayer::VideoPlayerRepeatedFail = false;
    FullscreenPlayer::IsRetryAfterRepeatedFail = false;
    VideoServices::reset();
}

class VideoFixture : public interfacetest::InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        resetPlayerState();
        // The wiring runs before the assignments below, so the fixture's own services have the
        // last word.
        VimoUtils::Interface::Video::wireStartupServices();
        preferences = std::make_unique<engine::platform::PreferencesStore>(
            engine::platform::PreferencesStore::fileIn(data.path()));
        video = std::make_shared<engine::ScriptedVideoPlayer>(assets.path());
        video->scriptDefault({.duration = 2.0});
        tempFiles = std::make_unique<HeldTempFiles>(assets.path(), data.path());
        auto& services = VideoServices::get();
        // The same player object is returned each time, so its list of calls covers all the videos
        // of a test. These lambdas hold a pointer to the fixture, which is why TearDown has to
        // reset the services before the fixture is destroyed.
        services.createPlayer = [this] { return video; };
        services.preferences = [this]() -> engine::platform::PreferencesStore& { return *preferences; };
        services.tempFiles = [this]() -> VimoUtils::Interface::Video::ITempFileProvider& { return *tempFiles; };
        services.settings.MobileVideoLoadMode = [this] { return loadMode; };
        services.settings.AndroidVideoAPI = [this] { return videoApi; };
        services.settings.MovieVolume = [this] { return movieVolume; };
        services.settings.setMovieVolume = [this](float v) { movieVolume = v; };

        world->scenes().registerScene("VideoPlayer", [this](engine::World& w) {
            FullscreenPlayer& player = VimoUtils::Interface::Video::buildVideoPlayerScene(w);
            // The hook is looked up when the scene is built, not when it is registered, so a test
            // can still set it after SetUp.
            if (onPlayerBuilt) onPlayerBuilt(player);
        });
        // Destinations are empty scenes: the tests check which one becomes active, not what it
        // contains. A new target name has to be added here first.
        for (const char* name : {"Start", "Interface", "Interface_Capitol", "cap1game1", "cap1game2"})
            world->scenes().registerScene(name, [](engine::World&) {});
        world->scenes().loadScene("Start");
        runner->step();
    }
    void TearDown() override {
        // The base is taken down while the services are still in place, and they are reset after
        // that.
        InterfaceFixture::TearDown();
        resetPlayerState();
    }

    static std::shared_ptr<MovieConfig> describe(std::string movie, std::string target = "Interface",
                                                 MovieType type = MovieType::NORMAL) {
        return MovieConfig::Create(std::move(movie), std::move(target), "Interface", true, false, true, false, false,
                                   type, false);
    }
    // Loads the player scene without the loading screen and runs until it has started.
    FullscreenPlayer& openPlayer() {
        world->scenes().loadScene("VideoPlayer");
        // The scene needs these frames to load and start before Instance can be dereferenced. The
        // returned reference is good for as long as the player scene stays loaded.
        runner->step(2);
        return *FullscreenPlayer::Instance();
    }
    // Through the navigator with its loading screen, as the program does.
    void navigateToPlayer() {
        installLoadingScreenTemplate();
        navigator().LoadLevel("VideoPlayer");
    }
    FullscreenPlayer* player() { return FullscreenPlayer::Instance(); }
    bool opened() const {
        for (const auto& call : video->calls())
            if (call.rfind("open ", 0) == 0) return true;
        return false;
    }
    void writeAsset(const std::string& name) { std::ofstream(assets / name) << "video bytes"; }
    // Returns false if the scene has not become active within the limit, so callers have to check
    // the result.
    bool runUntilScene(const std::string& name, double limit = 15) {
        return runner->runUntil([&] { return activeScene() == name; }, limit);
    }

    // Declared ahead of the store, the player and the provider that use these folders. Members are
    // destroyed in reverse order, so the folders go last.
    engine::platform::testing::TempFolder data, assets;
    std::unique_ptr<engine::platform::PreferencesStore> preferences;
    std::shared_ptr<engine::ScriptedVideoPlayer> video;
    std::unique_ptr<HeldTempFiles> tempFiles;
    std::function<void(FullscreenPlayer&)> onPlayerBuilt;
    // The settings lambdas read these three at each call, so a test can change them after SetUp.
    int loadMode = 0;
    int videoApi = 0;
    float movieVolume = 0.8f;
};

}  // namespace videotest
