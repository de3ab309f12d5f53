// A scene started by name (`--scene`) still goes through the start-up, so that a game reached this
// way plays its own introduction and end videos; only the video player starts on its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/product_setup.h"
#include "content/demo/capitol_scene.h"
#include "content/demo/games/game_menu/game_menu_driver.h"
#include "content/demo/games/game_menu/game_menu_scene.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/console_log.h"
#include "engine/core/process_reset.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/preferences_store.h"
#include "engine/platform/testing/temp_folder.h"
#include "engine/render/text_mesh.h"
#include "src/data/settings_factory.h"
#include "src/interface/capitol/capitol_interface.h"
#include "src/interface/capitol/element.h"
#include "src/interface/game/product_main_game_script.h"
#include "src/interface/navigation/navigator.h"
#include "src/video/controls/player_button.h"
#include "src/video/fullscreen_player.h"
#include "tests/e2e/support/local_connectivity.h"

namespace {

using VimoUtils::Interface::Navigation::Navigator;
using VimoUtils::Interface::Video::FullscreenPlayer;

// Runs the product headless from a scene given by name and checks which scene and video follow.
// prepare() sets up the world and returns the first scene, start() also loads it, and settledIn()
// runs frames until the wanted scene is active and the Navigator is idle. Navigator,
// FullscreenPlayer and the settings are reached through process-wide accessors, so state is reset
// before and after each test. Stored data goes to a temporary folder.
class SceneByName : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessReset::resetAll();
        engine::ConsoleLog::setEcho(false);
        options.dataDir = (folder.path() / "data").string();
        options.documentsDir = (folder.path() / "documents").string();
        options.appDataDir = (folder.path() / "appdata").string();
        // A fixed seed gives every run the same random choices.
        options.seed = 4;
    }
    void TearDown() override {
        app::shutDown(world);
        engine::ConsoleLog::setEcho(true);
        engine::ProcessReset::resetAll();
    }
    // Prepares the run for `scene` and returns the scene it starts in.
    std::string prepare(const std::string& scene) {
        options.scene = scene;
        const std::string first = app::prepareWorld(world, options, {"vimo", "disable_connectivity"}, false);
        e2etest::keepRequestsLocal();
        return first;
    }
    std::string start(const std::string& scene) {
        const std::string first = prepare(scene);
        world.scenes().loadScene(first);
        return first;
    }
    // The scene name alone is not enough: the Navigator may still be loading when the name already
    // matches, and a click or a die() at that moment would come in the middle of a change.
    bool settledIn(const std::string& scene, double limit = 60) {
        return runner.runUntil(
            [&] { return world.scenes().activeSceneName() == scene && !Navigator::getInstance().isLoading(); }, limit);
    }
    // Gives an empty string when there is no player or it has no config, so a comparison with a
    // file name fails instead of crashing.
    std::string playing() const {
        auto* player = FullscreenPlayer::Instance();
        return player && player->config() ? player->config()->targetMovie : std::string();
    }
    // One clip stands for the whole generated set. The assets folder comes from the world's
    // platform services, so this is asked after start().
    bool mediaGenerated() {
        const auto& assets = world.findService<engine::platform::PlatformServices>()->folders().assets;
        return std::filesystem::exists(demo::voices::voicePath(assets, "alege_jocul"));
    }

    // Members are destroyed in reverse order: the runner goes before the world it refers to, and
    // the folder goes last, after the world that keeps its data there.
    engine::platform::testing::TempFolder folder;
    app::Options options;
    engine::World world;
    engine::HeadlessRunner runner{world};
};

// die(1) must lead to the video c1o4g.mp4 and die(0) to c1o4b.mp4. Restart after the first brings
// the same game back, which the second half then plays to its other ending; continue leads to the
// menu.
TEST_F(SceneByName, AGameStartedByNamePlaysItsEndVideoAndItsRestartAndContinue) {
    EXPECT_EQ(start("cap1game4"), "Startup");
    ASSERT_TRUE(settledIn("cap1game4"));
    EXPECT_NE(VimoUtils::Data::SettingsFactory::Settings(), nullptr) << "the settings were installed on the way";

    world.findObjectOfType<Scripts::Interface::MainGameScript>()->die(1);
    ASSERT_TRUE(settledIn("VideoPlayer"));
    EXPECT_EQ(playing(), "c1o4g.mp4");
    // The button is not there as soon as the video scene settles, so the run waits until it is
    // visible before clicking.
    ASSERT_TRUE(runner.runUntil([] { return FullscreenPlayer::Instance()->restartButton->visible(); }, 10));
    FullscreenPlayer::Instance()->restartButton->click();
    ASSERT_TRUE(settledIn("cap1game4"));

    world.findObjectOfType<Scripts::Interface::MainGameScript>()->die(0);
    ASSERT_TRUE(settledIn("VideoPlayer"));
    EXPECT_EQ(playing(), "c1o4b.mp4");
    ASSERT_TRUE(runner.runUntil([] { return FullscreenPlayer::Instance()->continueButton->visible(); }, 10));
    FullscreenPlayer::Instance()->continueButton->click();
    EXPECT_TRUE(settledIn("Interface"));
}

TEST_F(SceneByName, TheGameMenuStartedByNameOpensAGameAfterItsIntroduction) {
    start(demo::games::game_menu::kGameMenuScene);
    if (!mediaGenerated()) GTEST_SKIP() << "the demo media were not generated";
    ASSERT_TRUE(settledIn(demo::games::game_menu::kGameMenuScene));
    runner.runFor(1);
    ASSERT_TRUE(demo::games::game_menu::openGame(world, 4));
    // Two scenes follow one tap: first the player with the introduction c1i4.mp4, then, with no
    // click in between, the game itself.
    ASSERT_TRUE(settledIn("VideoPlayer"));
    EXPECT_EQ(playing(), "c1i4.mp4");
    EXPECT_TRUE(settledIn("cap1game4"));
}

TEST_F(SceneByName, BackFromTheGameMenuStartedByNameShowsTheFirstChapterWithTheMenuMarked) {
    start(demo::games::game_menu::kGameMenuScene);
    ASSERT_TRUE(settledIn(demo::games::game_menu::kGameMenuScene));
    runner.runFor(1);
    demo::games::game_menu::leaveGameMenu(world);
    ASSERT_TRUE(settledIn("Interface_Capitol"));
    runner.runFor(1);
    // Checked again after running on, because a screen without a chapter could settle for a moment
    // and then leave.
    EXPECT_EQ(world.scenes().activeSceneName(), "Interface_Capitol") << "the screen has a chapter to show";
    auto* title = world.find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getComponentInChildren<engine::TextMesh>()->text(), "Capitolul 1");
    auto* screen = world.findObjectOfType<VimoUtils::Interface::CapitolInterface::CapitolInterface>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->ActiveELement(), nullptr);
    EXPECT_EQ(screen->ActiveELement()->gameObject().name(), demo::kGameMenuTile);
}

// A debug run reads the stored video-failure memory but leaves it as it found it; a normal start
// that reaches the menu clears the logo count.
TEST_F(SceneByName, DebugRunsLeaveTheVideoFailureMemoryAsTheyFoundIt) {
    // One way of starting: mode edits the options, settlesIn is the scene to wait for, and
    // countAfter is the logo count expected on disk, which starts at 1 in every run.
    struct Run {
        const char* what;
        std::function<void(app::Options&)> mode;
        std::string settlesIn;
        int countAfter;
    };
    const std::vector<Run> runs{
        {"--scene", [](app::Options& o) { o.scene = "cap1game4"; }, "cap1game4", 1},
        {"--check-content", [](app::Options& o) { o.checkContent = true; }, "Interface", 1},
        {"a child's start", [](app::Options&) {}, "Interface", 0},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.what);
        // Each turn of the loop stands for a new process, so nothing held in memory by the run
        // before may reach this one.
        engine::ProcessReset::resetAll();
        const auto stored = engine::platform::PreferencesStore::fileIn(folder.path() / "data");
        {
            // The block ends the life of this store before the world is prepared, so the run reads
            // the values from the file and no second store stays open beside it.
            engine::platform::PreferencesStore preferences(stored);
            preferences.setInt("LOGO_RETRY_COUNT", 1);
            preferences.setString("BLOCK_ANDROID_VIDEO_ERROR", "12345");
            preferences.save();
        }
        engine::World runWorld;
        engine::HeadlessRunner runRunner{runWorld};
        // A copy, so that the scene set by one run does not carry over into the next.
        app::Options runOptions = options;
        run.mode(runOptions);
        const std::string first = app::prepareWorld(runWorld, runOptions, {"vimo", "disable_connectivity"}, false);
        e2etest::keepRequestsLocal();
        runWorld.scenes().loadScene(first);
        EXPECT_TRUE(runRunner.runUntil(
            [&] {
                return runWorld.scenes().activeSceneName() == run.settlesIn && !Navigator::getInstance().isLoading();
            },
            60));
        // Runs on after the scene has settled, so that a late write to the count would be seen
        // too.
        runRunner.runFor(2);
        // The world is shut down before the file is read again, so the new store sees what the run
        // left behind.
        app::shutDown(runWorld);
        engine::platform::PreferencesStore after(stored);
        // The default of -1 differs from both expected counts, so a key that was removed is not
        // mistaken for 0 or 1.
        EXPECT_EQ(after.getInt("LOGO_RETRY_COUNT", -1), run.countAfter);
        EXPECT_EQ(after.getString("BLOCK_ANDROID_VIDEO_ERROR", ""), "12345");
    }
}

// Only prepares the run and loads nothing: the first scene is the player itself, where a game
// started by name gets Startup.
TEST_F(SceneByName, ThePlayerStartedByNameStartsOnItsOwn) { EXPECT_EQ(prepare("VideoPlayer"), "VideoPlayer"); }

}  // namespace
