// The whole demo road, headless, as a child plays it: start-up, logo, menu, every chapter's playlist
// with its lessons, game introductions, games (won by tapping) and end videos, every game of the
// game menu once more from there, back to the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/product_setup.h"
#include "app/progress_export_run.h"
#include "content/demo/autoplay_road.h"
#include "content/demo/games/game_menu/game_menu_scene.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/console_log.h"
#include "engine/core/process_reset.h"
#include "engine/core/world.h"
#include "engine/platform/testing/temp_folder.h"
#include "src/common/logging/vimo_logger.h"
#include "tests/e2e/support/local_connectivity.h"

namespace {

TEST(DemoRoad, AScriptedChildPlaysEveryChapterToItsEnd) {
    engine::ProcessReset::resetAll();
    engine::ConsoleLog::setEcho(false);
    engine::platform::testing::TempFolder folder;
    app::Options options;
    options.dataDir = (folder.path() / "data").string();
    options.documentsDir = (folder.path() / "documents").string();
    options.appDataDir = (folder.path() / "appdata").string();
    options.seed = 7;

    std::vector<std::string> navigation;
    std::vector<std::string> menuGames;  // the menu's games the road has a driver for
    {
        engine::World world;
        const std::string first = app::prepareWorld(world, options, {"vimo", "disable_connectivity"}, false);
        e2etest::keepRequestsLocal();
        world.scenes().loadScene(first);
        world.scenes().sceneLoaded.add([&](const std::string& scene) { navigation.push_back(scene); });
        std::FILE* sink = std::tmpfile();
        auto& road = demo::AutoplayRoad::start(world, sink);
        for (const auto& game : demo::games::kGames)
            if (road.hasFirstChapterDriver(game.game)) menuGames.push_back("cap1game" + std::to_string(game.game));
        engine::HeadlessRunner runner(world);
        EXPECT_TRUE(runner.runUntil([&] { return road.completed(); }, 7200));
        app::shutDown(world);
        std::fclose(sink);
        engine::ProcessReset::resetAll();
    }
    engine::ConsoleLog::setEcho(true);

    auto visits = [&](const std::string& scene) { return std::count(navigation.begin(), navigation.end(), scene); };
    EXPECT_EQ(visits("cap2game3"), 1);
    // Each game of the menu: once from chapter 1's playlist and once from the menu.
    EXPECT_FALSE(menuGames.empty());
    for (const std::string& game : menuGames) EXPECT_GE(visits(game), 2) << game;
    // The menu, the end of chapter 1's playlist: shown for each of its games and once more to be left
    // by its back button. A game opened there ends on the main menu, and the way back to the menu
    // goes through chapter 1's screen.
    const auto tours = static_cast<long>(menuGames.size()) + 1;
    EXPECT_EQ(visits("cap1meniu"), tours);
    EXPECT_EQ(visits("Interface_Capitol"), 5 + tours);
    // Chapter 2 ends with its song, whose back button returns to the chapter screen once more.
    EXPECT_EQ(visits("cap2song4"), 1);
    // Chapter 3 ends with the magazine, whose close button does the same.
    EXPECT_EQ(visits("cap3revista5"), 1);
    EXPECT_EQ(visits("DifficultySelector"), 1);
    ASSERT_FALSE(navigation.empty());
    EXPECT_EQ(navigation.back(), "Interface");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" / "settings.sav"));

    // The road's results are kept like a child's: every game it entered has a won row in the export.
    options.exportProgress = (folder.path() / "progress.csv").string();
    std::FILE* messages = std::tmpfile();
    ASSERT_EQ(app::runProgressExport(options, messages), 0);
    std::fclose(messages);
    std::ifstream csv(*options.exportProgress);
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "date,profile,chapter,game,won,stars,mistakes,seconds\r");
    std::set<std::string> won;
    while (std::getline(csv, line)) {
        std::vector<std::string> fields;
        std::stringstream row(line);
        for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
        ASSERT_EQ(fields.size(), 8u) << line;
        EXPECT_EQ(fields[1], "copil");
        EXPECT_EQ(fields[4], "1") << line;
        won.insert("cap" + fields[2] + "game" + fields[3]);
    }
    for (const std::string& game : menuGames) EXPECT_TRUE(won.count(game)) << game;
    EXPECT_TRUE(won.count("cap2game3"));
}

}  // namespace
