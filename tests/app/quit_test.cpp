// Quitting from the main menu, by its close button and by Escape: the run ends within a frame or
// two and leaves its folders clean. Driven headlessly and through the real SDL back-end off screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/options.h"
#include "app/product_setup.h"
#include "app/run_headless.h"
#include "app/run_window.h"
#include "content/demo/tap.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/backend/sdl/sdl_app.h"
#include "engine/core/process_reset.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/testing/temp_folder.h"
#include "engine/render/camera.h"
#include "engine/video/scripted_video_player.h"
#include "src/common/logging/vimo_logger.h"
#include "src/interface/startup_services.h"
#include "src/net/connectivity_checker.h"
#include "src/video/services/video_services.h"
#include "tests/engine/platform/support/local_http_server.h"

namespace {

namespace fs = std::filesystem;
using VimoUtils::Data::Connectivity::ConnectivityChecker;

// A file that cannot be opened gives an empty string, so the searches for expected text below fail
// the test instead of throwing.
std::string fileText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

enum class QuitBy { CloseButton, Escape };

// Each test starts the product, asks it to quit in the way the parameter names, lets the world go
// out of scope and then looks at the folders. The checks need that order, since they look for what
// the shutdown leaves behind.
class QuitTest : public ::testing::TestWithParam<QuitBy> {
protected:
    // Process-wide state is reset before and after, so that neither an earlier test nor this one
    // leaks into the next.
    void SetUp() override { engine::ProcessReset::resetAll(); }
    void TearDown() override { engine::ProcessReset::resetAll(); }

    // The product from its start-up scene to the main menu (logo, first-run introduction, menu again),
    // the connectivity probes pointed at a closed port on 127.0.0.1.
    void startToMenu(engine::World& world, const std::function<void()>& frame) {
        app::Options options;
        options.dataDir = (folders / "data").string();
        options.documentsDir = (folders / "documents").string();
        options.appDataDir = (folders / "appdata").string();
        const std::string first = app::prepareWorld(world, options, {"vimo"}, false);
        VimoUtils::Interface::StartupServices::get().checkInternet = [] {
            // All six addresses lead to a local port that refuses connections, so the result does
            // not depend on the machine's network.
            const std::string closed = "127.0.0.1:" + std::to_string(vimo_test::refusedPort());
            ConnectivityChecker::Configure({closed, closed, closed, closed, closed, closed});
            ConnectivityChecker::CheckInternet();
        };
        // Short videos: the window test runs on the real clock.
        VimoUtils::Interface::Video::VideoServices::get().createPlayer = [&world] {
            auto player = std::make_shared<engine::ScriptedVideoPlayer>(
                engine::platform::PlatformServices::of(world).folders().assets);
            player->scriptDefault({0.2});
            return player;
        };
        int loads = 0;
        world.scenes().sceneLoaded.add([&loads](const std::string&) { ++loads; });
        world.scenes().loadScene(first);
        // Stops at the fifth scene load, or after 3000 frames, so that a start which gets stuck
        // fails at the scene check below instead of hanging.
        for (int i = 0; i < 3000 && loads < 5; ++i) frame();
        for (int i = 0; i < 60; ++i) frame();
        ASSERT_EQ(world.scenes().activeSceneName(), "Interface");
        ASSERT_NE(world.find("QuitButton"), nullptr);
        // The quit must come from the test's own tap or key, so none may be pending yet.
        ASSERT_FALSE(app::quitRequested(world));

        // What a clean quit must leave behind: a copy removed, a preference written.
        std::ofstream(folders / "data" / "vimo_tmp.mp4") << "stale copy";
        engine::platform::PlatformServices::of(world).preferences().setString("QUIT_TEST", "kept");
    }

    void expectCleanlyShutDown() {
        // With 0 as its start, rfind tries only the front of the name, so this is a prefix test: a
        // result of 0 means the name begins with vimo_tmp.
        for (const auto& entry : fs::directory_iterator(folders / "data"))
            EXPECT_NE(entry.path().filename().string().rfind("vimo_tmp", 0), 0u) << entry.path();
        EXPECT_NE(fileText(folders / "data" / "preferences.json").find("QUIT_TEST"), std::string::npos);
        EXPECT_TRUE(fs::exists(folders / "data" / "settings.sav"));

        // The log was closed on the way out: it holds the run, and nothing logged afterwards.
        VimoUtils::Common::Logging::VIMOLogger::Log("logged after the quit");
        fs::path log;
        // Only the front of the log's name is fixed here, so it is found by prefix; without a
        // match the path stays empty and the assertion below stops the check.
        for (const auto& entry : fs::directory_iterator(folders / "data"))
            if (entry.path().filename().string().rfind("GENERAL_", 0) == 0) log = entry.path();
        ASSERT_FALSE(log.empty());
        const std::string text = fileText(log);
        EXPECT_NE(text.find("Loading:Interface"), std::string::npos);
        EXPECT_EQ(text.find("logged after the quit"), std::string::npos);
    }

    engine::platform::testing::TempFolder folders;
};

TEST_P(QuitTest, TheHeadlessLoopEndsWithinTwoFramesAndCleansUp) {
    long long ran = -1;
    {
        engine::World world;
        // Declared after the world, so it is destroyed first and its clean-up still finds the
        // world alive. The enclosing block makes that happen before the folders are checked.
        app::ShutDownOnExit shutDownOnExit(world);
        engine::HeadlessRunner runner(world, 0.05);
        startToMenu(world, [&] { runner.step(); });
        if (GetParam() == QuitBy::CloseButton) {
            ASSERT_TRUE(demo::tapObject(world, "QuitButton"));
        } else {
            // Press and release are both given before the next frame, so the quit must not depend
            // on the key still being held when that frame runs.
            engine::Input::of(world).key(engine::KeyCode::Escape, true);
            engine::Input::of(world).key(engine::KeyCode::Escape, false);
        }
        // 600 is the ceiling for a quit that never takes effect; the bounds below expect one or
        // two frames.
        ran = app::runHeadlessFrames(world, runner, 600, nullptr);
        EXPECT_TRUE(app::quitRequested(world));
    }
    EXPECT_GE(ran, 1);
    EXPECT_LE(ran, 2);
    expectCleanlyShutDown();
}

// The real window back-end on SDL's off-screen driver: the events come through SDL's own queue.
TEST_P(QuitTest, TheWindowLoopEndsWithinTwoFramesAndCleansUp) {
    long long ran = -1;
    {
        engine::World world;
        engine::SdlApp window(world, {});
        // Declared after the world and the window, so it shuts down while both still exist.
        app::ShutDownOnExit shutDownOnExit(world);
        startToMenu(world, [&] { window.runFrame(); });
        if (GetParam() == QuitBy::CloseButton) {
            auto* camera = engine::Camera::main(world);
            ASSERT_NE(camera, nullptr);
            const auto screen = camera->worldToScreenPoint(world.find("QuitButton")->transform().position());
            const int height = static_cast<int>(window.window().pixelSize().y);
            for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_Event e{};
                e.type = type;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = static_cast<int>(screen.x);
                // SDL counts y from the top, the screen point from the bottom: in a window 600
                // high, a y of 50 becomes 550.
                e.button.y = height - static_cast<int>(screen.y);
                SDL_PushEvent(&e);
            }
        } else {
            // No key-up follows, so the quit has to come from the press alone.
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = SDLK_ESCAPE;
            SDL_PushEvent(&e);
        }
        app::Options options;
        options.frames = 600;
        ran = app::runWindowFrames(world, window, options, nullptr);
        EXPECT_TRUE(app::quitRequested(world));
    }
    EXPECT_GE(ran, 1);
    EXPECT_LE(ran, 3);  // the pressed button's release arrives one frame after its press
    expectCleanlyShutDown();
}

// The last argument ends the test names in CloseButton or Escape instead of an index, so a failure
// shows the way of quitting.
INSTANTIATE_TEST_SUITE_P(Ways, QuitTest, ::testing::Values(QuitBy::CloseButton, QuitBy::Escape),
                         [](const auto& info) { return info.param == QuitBy::CloseButton ? "CloseButton" : "Escape"; });

}  // namespace
