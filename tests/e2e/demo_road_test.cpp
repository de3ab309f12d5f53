// The whole demo road, headless, as a child plays it: start-up, logo, menu, every chapter's playlist
// with its lessons, game introductions, games (won by tapping) and end videos, back to the menu.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/product_setup.h"
#include "content/demo/autoplay_road.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "engine/platform/testing/temp_folder.h"
#include "src/common/logging/vimo_logger.h"
#include "tests/e2e/support/local_connectivity.h"
#include "tests/e2e/support/process_state.h"

namespace {

// A run leaves its singletons behind; each run of the road starts from none.
void resetProcessState() {
    e2etest::resetProcessState();
    VimoUtils::Common::Logging::VIMOLogger::ResetForTests();
}

TEST(DemoRoad, AScriptedChildPlaysEveryChapterToItsEnd) {
    resetProcessState();
    engine::ConsoleLog::setEcho(false);
    engine::platform::testing::TempFolder folder;
    app::Options options;
    options.dataDir = (folder.path() / "data").string();
    options.documentsDir = (folder.path() / "documents").string();
    options.appDataDir = (folder.path() / "appdata").string();
    options.seed = 7;

    std::vector<std::string> navigation;
    {
        engine::World world;
        const std::string first = app::prepareWorld(world, options, {"vimo", "disable_connectivity"}, false);
        e2etest::keepRequestsLocal();
        world.scenes().loadScene(first);
        world.scenes().sceneLoaded.add([&](const std::string& scene) { navigation.push_back(scene); });
        std::FILE* sink = std::tmpfile();
        auto& road = demo::AutoplayRoad::start(world, sink);
        engine::HeadlessRunner runner(world);
        EXPECT_TRUE(runner.runUntil([&] { return road.completed(); }, 900));
        app::shutDown(world);
        std::fclose(sink);
        resetProcessState();
    }
    engine::ConsoleLog::setEcho(true);

    auto visits = [&](const std::string& scene) { return std::count(navigation.begin(), navigation.end(), scene); };
    for (const char* game : {"cap1game1", "cap1game2", "cap1game3", "cap1game4", "cap1game5", "cap1game6", "cap1game9",
                             "cap1game10", "cap2game3", "cap3game4"})
        EXPECT_EQ(visits(game), 1) << game;
    // Chapter 2 ends with its song, whose back button returns to the chapter screen once more.
    EXPECT_EQ(visits("cap2song4"), 1);
    // Chapter 3 ends with the magazine, whose close button does the same.
    EXPECT_EQ(visits("cap3revista5"), 1);
    // Chapter 1 ends with its game menu, left by its back button.
    EXPECT_EQ(visits("cap1meniu"), 1);
    EXPECT_EQ(visits("Interface_Capitol"), 6);
    EXPECT_EQ(visits("DifficultySelector"), 1);
    ASSERT_FALSE(navigation.empty());
    EXPECT_EQ(navigation.back(), "Interface");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" / "settings.sav"));
}

}  // namespace
