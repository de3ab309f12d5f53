// The soccer teams game in the whole product, headless, as a child plays it: from the first chapter's
// playlist through the game's introduction onto the pitches, and the end video with its way on.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/product_setup.h"
#include "content/demo/games/soccer/soccer_driver.h"
#include "content/demo/games/soccer/soccer_scene.h"
#include "content/demo/tap.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "engine/platform/testing/temp_folder.h"
#include "engine/render/sprite_renderer.h"
#include "src/common/logging/vimo_logger.h"
#include "src/data/save_data_manager.h"
#include "src/data/settings_factory.h"
#include "src/data/settings_services.h"
#include "src/data/storage_environment.h"
#include "src/games/soccer/soccer_team_controller.h"
#include "src/games/soccer/soccer_team_main.h"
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
#include "tests/e2e/support/process_state.h"
#include "tests/interface/support/interface_fixture.h"
#include "tests/interface/support/log_capture.h"

namespace {

using demo::games::soccer::SoccerPlay;
using VimoUtils::Interface::InterfacePlayList::ActionList;

using e2etest::resetProcessState;

struct GamePlayed {
    int pitches = 0;                         // pitches the camera was sent to
    std::map<std::string, int> soundStarts;  // by clip name
    int heartsLeft = -1;
    int heartsAfterLateTaps = -1;  // after taps on the last pitch once the game was over
    std::string endVideo;
    std::vector<std::string> scenesAfter;  // after the game ended
};

class SoccerE2E : public ::testing::Test {
protected:
    void SetUp() override {
        resetProcessState();
        engine::ConsoleLog::setEcho(false);
        options.dataDir = (folder.path() / "data").string();
        options.documentsDir = (folder.path() / "documents").string();
        options.appDataDir = (folder.path() / "appdata").string();
        options.seed = 9;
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

    void countSoundStarts(GamePlayed& record) {
        for (const auto& sound : VimoUtils::Sound::SoundManager::getInstance()->getAudibleSounds()) {
            bool& was = wasPlaying[sound.get()];
            if (sound->isPlaying() && !was) ++record.soundStarts[sound->Name()];
            was = sound->isPlaying();
        }
    }

    // The chapter's playlist from game 9's introduction video into the game, played by `slips` to its
    // end, then the end video's continue button.
    GamePlayed play(SoccerPlay slips) {
        GamePlayed record;
        ActionList::currentChapterIndex = 0;
        ActionList& chapter = *ActionList::currentChapter();
        for (chapter.currentIndex = 0; chapter.CurrentAction()->target != "c1i9"; ++chapter.currentIndex) {}
        chapter.ProccessAction(false);
        EXPECT_TRUE(runner->runUntil([&] { return active() == "cap1game9" && !world->scenes().loading(); }, 60));
        EXPECT_EQ(scenes[scenes.size() - 2], "VideoPlayer") << "the introduction came first";

        auto driver = demo::games::soccer::soccerDriver(slips);
        engine::Ref<Soccer_TeamController> lastPitch;
        Soccer_TeamMain* game = nullptr;
        for (int frame = 0; frame < 60 * 240 && active() == "cap1game9"; ++frame) {
            runner->step();
            countSoundStarts(record);
            game = world->findObjectOfType<Soccer_TeamMain>();
            if (!game) continue;
            if (game->_teamController.get() != lastPitch.get()) {
                lastPitch = game->_teamController;
                ++record.pitches;
            }
            if (game->gameIsDead) break;
            driver(*world);
        }
        if (game && game->gameIsDead) {
            record.heartsLeft = game->lifeHud->currentLifes();
            if (auto config = VimoUtils::Interface::Video::MovieConfig::lastInstance)
                record.endVideo = config->targetMovie;
            // A child keeps tapping the pitch while the end video loads.
            if (Soccer_TeamController* pitch = game->_teamController.get()) {
                for (auto& side : pitch->clickableShapes) demo::tapWorldPoint(*world, side->transform().position());
                if (pitch->checkButton) demo::tapWorldPoint(*world, pitch->checkButton->transform().position());
                runner->step();
                countSoundStarts(record);
                runner->step();
                countSoundStarts(record);
            }
            if (active() == "cap1game9") record.heartsAfterLateTaps = game->lifeHud->currentLifes();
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
    std::map<const VimoUtils::Sound::AudibleSound*, bool> wasPlaying;
    interfacetest::LogCapture log;
};

TEST_F(SoccerE2E, EqualTeamsOnEveryPitchWinAfterToAskPlusOnePitches) {
    GamePlayed game = play({});
    EXPECT_EQ(game.pitches, demo::games::soccer::kSoccerPitchesAfterFirst + 1);
    EXPECT_EQ(log.count(engine::LogKind::Log, "MATCH DONE!"), 3);
    EXPECT_EQ(log.count(engine::LogKind::Log, "Game end done!"), 1);
    EXPECT_EQ(log.count(engine::LogKind::Error, "No place for pitch"), 0);
    EXPECT_GT(game.soundStarts["tap"], 0) << "every player moved clicks";
    EXPECT_GT(game.soundStarts["good"], 0);
    EXPECT_EQ(game.soundStarts["bad"], 0);
    EXPECT_EQ(game.heartsLeft, 3);
    EXPECT_EQ(game.endVideo, "c1o9g.mp4");
    ASSERT_FALSE(game.scenesAfter.empty());
    EXPECT_EQ(game.scenesAfter.front(), "VideoPlayer");
    EXPECT_GE(game.scenesAfter.size(), 2u) << "continue goes on";
}

TEST_F(SoccerE2E, AWrongSideAndAnUnequalCheckCostLivesAndPlayersSentBackStillWin) {
    GamePlayed game = play({.wrongSides = 1, .unequalChecks = 1, .playersSentBack = 1});
    EXPECT_EQ(game.endVideo, "c1o9g.mp4");
    EXPECT_EQ(game.heartsLeft, 1);
    EXPECT_EQ(game.soundStarts["bad"], 2);
    EXPECT_EQ(log.count(engine::LogKind::Log, "Selected bad team! Try hard!"), 1);
    EXPECT_EQ(log.count(engine::LogKind::Log, "MATCH DONE!"), 3);
}

TEST_F(SoccerE2E, LivesRunOutOnUnequalChecksAndLateTapsAreIgnored) {
    GamePlayed game = play({.wrongSides = 1, .unequalChecks = 2});
    EXPECT_EQ(game.endVideo, "c1o9b.mp4");
    EXPECT_EQ(game.heartsLeft, 0);
    EXPECT_EQ(game.heartsAfterLateTaps, 0);
    EXPECT_EQ(log.count(engine::LogKind::Log, "End game bad!"), 1);
    EXPECT_EQ(log.count(engine::LogKind::Log, "MATCH DONE!"), 1) << "lost on the second pitch";
    EXPECT_LE(game.soundStarts["bad"], 2) << "the end silences the third, and late taps play nothing";
}

}  // namespace
