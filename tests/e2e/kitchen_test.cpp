// The kitchen game in the whole product, headless, as a child plays it: from the first chapter's
// playlist through the game's introduction into the kitchen, the orders, the judging screen, and
// the end video with its way on.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/product_setup.h"
#include "content/demo/games/kitchen/kitchen_driver.h"
#include "content/demo/tap.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "engine/platform/testing/temp_folder.h"
#include "src/common/logging/vimo_logger.h"
#include "src/data/save_data_manager.h"
#include "src/data/settings_factory.h"
#include "src/data/settings_services.h"
#include "src/data/storage_environment.h"
#include "src/games/kitchen/kavo_kitchener_level_generator.h"
#include "src/games/kitchen/kavo_kitchener_main.h"
#include "src/gameutil/life_hud.h"
#include "src/interface/menu/main_interface.h"
#include "src/interface/menu/menu_pointer.h"
#include "src/interface/menu/menu_services.h"
#include "src/interface/playlist/action_list.h"
#include "src/net/connectivity_checker.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_manager.h"
#include "src/video/controls/player_button.h"
#include "src/video/fullscreen_player.h"
#include "src/video/movie_config.h"
#include "tests/e2e/support/local_connectivity.h"
#include "tests/interface/support/interface_fixture.h"
#include "tests/interface/support/log_capture.h"

namespace {

using demo::games::kitchen::KitchenPlay;
using VimoUtils::Interface::InterfacePlayList::ActionList;

void resetProcessState() {
    VimoUtils::Interface::Data::SaveDataManager::ResetForTests();
    VimoUtils::Data::SettingsFactory::ResetForTests();
    VimoUtils::Data::resetStorageEnvironmentForTests();
    VimoUtils::Data::resetSettingsServicesForTests();
    VimoUtils::Data::Connectivity::ConnectivityChecker::Reset();
    VimoUtils::Sound::SoundManager::reset();
    VimoUtils::Interface::MenuPointer::reset();
    VimoUtils::Interface::MenuServices::reset();
    VimoUtils::Interface::MainInterface::ShowedVideoError = false;
    VimoUtils::Interface::Video::MovieConfig::lastInstance.reset();
    VimoUtils::Common::Logging::VIMOLogger::ResetForTests();
    interfacetest::resetInterfaceState();
}

struct GamePlayed {
    std::vector<int> orders;                 // food type of every order asked
    int judgedRight = 0, judgedWrong = 0;    // taps the game judged, products and hands
    std::map<std::string, int> soundStarts;  // by clip name
    int heartsLeft = -1;
    std::string endVideo;
    std::vector<std::string> scenesAfter;  // after the game ended
};

class KitchenE2E : public ::testing::Test {
protected:
    void SetUp() override {
        resetProcessState();
        engine::ConsoleLog::setEcho(false);
        options.dataDir = (folder.path() / "data").string();
        options.documentsDir = (folder.path() / "documents").string();
        options.appDataDir = (folder.path() / "appdata").string();
        options.seed = 11;
        world = std::make_unique<engine::World>();
        const std::string first = app::prepareWorld(*world, options, {"vimo", "disable_connectivity"}, false);
        e2etest::keepRequestsLocal();
        world->scenes().loadScene(first);
        world->scenes().sceneLoaded.add([this](const std::string& scene) { scenes.push_back(scene); });
        runner = std::make_unique<engine::HeadlessRunner>(*world);
        ASSERT_TRUE(runner->runUntil([&] { return active() == "Interface" && !world->scenes().loading(); }, 60));
    }
    void TearDown() override {
        app::shutDown(*world);
        runner.reset();
        world.reset();
        resetProcessState();
        engine::ConsoleLog::setEcho(true);
    }

    std::string active() const { return world->scenes().activeSceneName(); }

    // The chapter's playlist from game 2's introduction video, the difficulty choice, then the kitchen
    // played by `play` to its end and the end video's continue button.
    GamePlayed play(KitchenPlay slips) {
        GamePlayed record;
        ActionList::currentChapterIndex = 0;
        ActionList& chapter = *ActionList::currentChapter();
        for (chapter.currentIndex = 0; chapter.CurrentAction()->target != "c1i2"; ++chapter.currentIndex) {}
        chapter.ProccessAction(false);
        EXPECT_TRUE(
            runner->runUntil([&] { return active() == "DifficultySelector" && !world->scenes().loading(); }, 60));
        EXPECT_EQ(scenes.back(), "DifficultySelector");
        EXPECT_EQ(scenes[scenes.size() - 2], "VideoPlayer") << "the introduction came first";
        runner->runFor(1);
        demo::tapObject(*world, "Medie");
        EXPECT_TRUE(runner->runUntil([&] { return active() == "cap1game2" && !world->scenes().loading(); }, 30));

        auto driver = demo::games::kitchen::kitchenDriver(slips);
        std::map<const VimoUtils::Sound::AudibleSound*, bool> wasPlaying;
        bool subscribed = false;
        KavoKitchenerMain* game = nullptr;
        for (int frame = 0; frame < 60 * 240 && active() == "cap1game2"; ++frame) {
            runner->step();
            if (!subscribed)
                if (auto* generator = world->findObjectOfType<KavoKitchener_LevelGenerator>()) {
                    generator->OnAsk.add([&record](int type, int) { record.orders.push_back(type); });
                    generator->OnProductClickEvent.add(
                        [&record](bool good) { ++(good ? record.judgedRight : record.judgedWrong); });
                    // The first order was asked before the first frame was over.
                    record.orders.push_back(generator->askedSequence.at(0));
                    subscribed = true;
                }
            for (const auto& sound : VimoUtils::Sound::SoundManager::getInstance()->getAudibleSounds()) {
                bool& was = wasPlaying[sound.get()];
                if (sound->isPlaying() && !was) ++record.soundStarts[sound->Name()];
                was = sound->isPlaying();
            }
            if ((game = world->findObjectOfType<KavoKitchenerMain>()) && game->gameIsDead) {
                record.heartsLeft = game->lifeHud->currentLifes();
                if (auto config = VimoUtils::Interface::Video::MovieConfig::lastInstance)
                    record.endVideo = config->targetMovie;
                break;
            }
            driver(*world);
        }
        const std::size_t seen = scenes.size();
        EXPECT_TRUE(runner->runUntil([&] { return active() == "VideoPlayer" && !world->scenes().loading(); }, 30));
        runner->runFor(2);
        auto* player = VimoUtils::Interface::Video::FullscreenPlayer::Instance();
        if (player && player->continueButton) player->continueButton->click();
        runner->runFor(5);
        record.scenesAfter.assign(scenes.begin() + static_cast<long>(seen), scenes.end());
        return record;
    }

    engine::platform::testing::TempFolder folder;
    app::Options options;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::vector<std::string> scenes;
    interfacetest::LogCapture log;
};

int count(const std::vector<int>& values, int value) {
    return static_cast<int>(std::count(values.begin(), values.end(), value));
}

TEST_F(KitchenE2E, RightIngredientsAndRightHandsWinWithThreePancakesOfFourOrders) {
    GamePlayed game = play({});
    EXPECT_EQ(game.orders.size(), 4u);
    EXPECT_EQ(count(game.orders, KavoKitchener_LevelGenerator::kPancake), 3);
    EXPECT_EQ(count(game.orders, KavoKitchener_LevelGenerator::kPizza), 1);
    EXPECT_EQ(game.judgedRight, 4 * 3) << "two ingredients and one hand per order";
    EXPECT_EQ(game.judgedWrong, 0);
    EXPECT_GT(game.soundStarts["good"], 0);
    EXPECT_EQ(game.soundStarts["bad"], 0);
    EXPECT_EQ(game.heartsLeft, 3);
    EXPECT_EQ(game.endVideo, "c1o2g.mp4");
    EXPECT_EQ(log.count(engine::LogKind::Log, "Product si done!"), 4);
    EXPECT_EQ(log.count(engine::LogKind::Log, "GAME DONE!"), 1);
    ASSERT_FALSE(game.scenesAfter.empty());
    EXPECT_EQ(game.scenesAfter.front(), "VideoPlayer");
    EXPECT_GE(game.scenesAfter.size(), 2u) << "continue goes on along the playlist";
}

TEST_F(KitchenE2E, AWrongHandCostsALifeAndProductsTappedWhileJudgingCostNothing) {
    GamePlayed game = play({.wrongHands = 1, .productsWhileJudging = 2});
    EXPECT_EQ(game.endVideo, "c1o2g.mp4");
    EXPECT_EQ(game.heartsLeft, 2);
    EXPECT_EQ(game.judgedWrong, 1) << "only the wrong hand was judged; the products tapped meanwhile were not";
    EXPECT_EQ(game.soundStarts["bad"], 1);
    EXPECT_EQ(game.judgedRight, 4 * 3) << "the right hand still worked after the wrong one";
    EXPECT_EQ(log.count(engine::LogKind::Log, "Product si done!"), 4);
}

TEST_F(KitchenE2E, WrongProductsLoseTheGame) {
    GamePlayed game = play({.wrongProducts = 3});
    EXPECT_EQ(game.endVideo, "c1o2b.mp4");
    EXPECT_EQ(game.heartsLeft, 0);
    EXPECT_EQ(game.judgedWrong, 3);
    EXPECT_EQ(game.soundStarts["bad"], 2) << "the end silences the third at once";
    EXPECT_EQ(log.count(engine::LogKind::Log, "END GAME BAD!"), 1);
}

}  // namespace
