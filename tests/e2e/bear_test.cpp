// The bear's places as a child meets it in the product, headless: from the chapter screen through its
// introduction video into the game, winning or losing it with taps on the screen, and the end videos.
#include "src/games/bear/bear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/product_setup.h"
#include "content/demo/games/bear/bear_driver.h"
#include "content/demo/games/bear/bear_scene.h"
#include "content/demo/games/matching/matching_scene.h"
#include "content/demo/tap.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/testing/temp_folder.h"
#include "src/common/logging/vimo_logger.h"
#include "src/games/bear/asked_questions.h"
#include "src/games/bear/bear_game_question_manager.h"
#include "src/games/bear/clickable_shape.h"
#include "src/games/bear/set_definition.h"
#include "src/gameutil/life_hud.h"
#include "src/interface/navigation/navigator.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_layer.h"
#include "src/sound/sound_manager.h"
#include "src/video/controls/player_button.h"
#include "src/video/fullscreen_player.h"
#include "tests/e2e/support/local_connectivity.h"
#include "tests/e2e/support/process_state.h"

namespace {

using VimoUtils::Interface::Navigation::Navigator;
using VimoUtils::Interface::Video::FullscreenPlayer;
using VimoUtils::Sound::SoundManager;
namespace bear = demo::games::bear;

constexpr double kSettleSeconds = 1.5;

// A run leaves its singletons behind; each test's run starts from none.
void resetProcessState() {
    e2etest::resetProcessState();
    VimoUtils::Interface::Video::MovieConfig::lastInstance.reset();
    VimoUtils::Common::Logging::VIMOLogger::ResetForTests();
}

struct Heard {
    std::vector<std::string> voice, sfx;
    std::set<const void*> playing;
};

class BearGameRoad : public ::testing::Test {
protected:
    void SetUp() override {
        resetProcessState();
        engine::ConsoleLog::setEcho(false);
        app::Options options;
        options.dataDir = (folder.path() / "data").string();
        options.documentsDir = (folder.path() / "documents").string();
        options.appDataDir = (folder.path() / "appdata").string();
        options.seed = 9;
        const std::string first = app::prepareWorld(world, options, {"vimo", "disable_connectivity"}, false);
        e2etest::keepRequestsLocal();
        world.scenes().loadScene(first);
        const auto& assets = world.findService<engine::platform::PlatformServices>()->folders().assets;
        if (!std::filesystem::exists(demo::voices::voicePath(assets, "urs_pe_pat")))
            GTEST_SKIP() << "the demo media were not generated";
        world.scenes().sceneLoaded.add([&](const std::string& scene) { scenes.push_back(scene); });
        world.addHook(engine::FramePhase::Render, [this] { listen(); });
        ASSERT_TRUE(stayingIn("Interface", 60));
        ASSERT_TRUE(demo::tapObject(world, "cap1"));
        ASSERT_TRUE(settledIn("Interface_Capitol"));
    }
    void TearDown() override {
        app::shutDown(world);
        engine::ConsoleLog::setEcho(true);
    }

    void listen() {
        std::set<const void*> now;
        for (const auto& sound : SoundManager::getInstance()->getAudibleSounds()) {
            now.insert(sound.get());
            if (heard.playing.count(sound.get())) continue;
            const auto& clip = sound->Sound();
            auto& list = clip->ParentLayer()->Name() == SoundManager::VOICE ? heard.voice : heard.sfx;
            list.push_back(clip->Name());
        }
        heard.playing = std::move(now);
    }
    bool settledIn(const std::string& scene, double limit = 30) {
        return runner.runUntil(
            [&] { return world.scenes().activeSceneName() == scene && !Navigator::getInstance().isLoading(); }, limit);
    }
    bool stayingIn(const std::string& scene, double limit) {
        for (double waited = 0; waited < limit; waited += kSettleSeconds) {
            if (!settledIn(scene, limit)) return false;
            runner.runFor(kSettleSeconds);
            if (world.scenes().activeSceneName() == scene && !Navigator::getInstance().isLoading()) return true;
        }
        return false;
    }
    void openGameFromChapter() {
        runner.runFor(kSettleSeconds);
        ASSERT_TRUE(demo::tapObject(world, "game10"));
        runner.step(2);
        ASSERT_TRUE(demo::tapObject(world, "PlayButton"));
        heard.voice.clear();  // the menu and the chapter screen said the names of what was tapped
        ASSERT_TRUE(settledIn("VideoPlayer"));
        EXPECT_EQ(FullscreenPlayer::Instance()->config()->targetMovie, "c1i10.mp4");
        ASSERT_TRUE(settledIn(bear::kBearScene, 60));
    }
    BearGameQuestionManager& game() { return *world.findObjectOfType<BearGameQuestionManager>(); }
    SetDefinition& set() { return *bear::currentSet(world); }
    int lives() { return game().lifeHud->currentLifes(); }
    // The clip that says the question of the place asked now.
    std::string askedClip() { return set().setSounds[static_cast<std::size_t>(set().askedPlace())].name(); }
    bool waitingForTap(double limit = 15) {
        return runner.runUntil([&] { return bear::waitingForTap(world); }, limit);
    }
    ClickableShape* wrongPlace() {
        for (ClickableShape* place : bear::visiblePlaces(world))
            if (place != bear::askedPlace(world)) return place;
        return nullptr;
    }
    void tapAndSettle(const ClickableShape& place) {
        ASSERT_TRUE(bear::tapPlace(world, place));
        runner.step(3);
    }
    std::string endVideo() {
        if (!settledIn("VideoPlayer")) return "";
        runner.step();
        return FullscreenPlayer::Instance()->config()->targetMovie;
    }
    void choose(bool restart) {
        FullscreenPlayer* player = FullscreenPlayer::Instance();
        auto& button = restart ? player->restartButton : player->continueButton;
        ASSERT_TRUE(runner.runUntil([&] { return button && button->visible(); }, 20));
        button->click();
    }

    engine::platform::testing::TempFolder folder;
    engine::World world;
    engine::HeadlessRunner runner{world};
    std::vector<std::string> scenes;
    Heard heard;
};

// One child's session: an early tap, a wrong place and relisten, then every question answered to the
// good end video and on with the chapter.
TEST_F(BearGameRoad, EarlyAndWrongTapsThenEveryQuestionAnsweredWinsWithNoPlaceAskedTwice) {
    openGameFromChapter();
    ASSERT_TRUE(runner.runUntil([&] { return bear::askedPlace(world) != nullptr && !heard.voice.empty(); }, 10));
    const std::string first = askedClip();
    EXPECT_EQ(heard.voice, std::vector<std::string>{first});

    // The right place tapped while the question is still being said: not judged.
    ASSERT_FALSE(set().canClick);
    tapAndSettle(*bear::askedPlace(world));
    EXPECT_TRUE(heard.sfx.empty());
    EXPECT_EQ(Bear::Instance()->bearState, BearState::READY);
    EXPECT_EQ(lives(), 3);

    // A wrong place once the question has been heard: the bad sound, a heart, and relisten says the
    // question that was asked, not the place just tapped.
    ASSERT_TRUE(waitingForTap());
    ClickableShape* wrong = wrongPlace();
    ASSERT_NE(wrong, nullptr);
    tapAndSettle(*wrong);
    EXPECT_EQ(heard.sfx, std::vector<std::string>{"bad"});
    EXPECT_EQ(lives(), 2);
    runner.runFor(1);
    ASSERT_TRUE(demo::tapObject(world, "Relisten"));
    runner.step(3);
    ASSERT_EQ(heard.voice.size(), 2u);
    EXPECT_EQ(heard.voice[1], first);

    // The rest as a child who knows the places.
    const auto driver = bear::bearDriver({});
    ASSERT_TRUE(runner.runUntil(
        [&] {
            driver(world);
            return game().gameIsDead;
        },
        120));
    const auto& asked = AskedQuestions::Instance()->askedStrings;
    EXPECT_EQ(asked.size(), 6u);
    EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), asked.size());
    EXPECT_EQ(std::count(heard.sfx.begin(), heard.sfx.end(), "good"), 6);
    EXPECT_EQ(std::count(heard.sfx.begin(), heard.sfx.end(), "bad"), 1);
    EXPECT_EQ(lives(), 2);
    EXPECT_EQ(endVideo(), "c1o10g.mp4");

    choose(false);
    // The chapter's next game follows.
    ASSERT_TRUE(settledIn(demo::games::matching::kMatchingScene, 60));
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), bear::kBearScene), 1);
}

// Three wrong places lose the game; played again with a slow bear, a long walk still ends at home
// with the next question.
TEST_F(BearGameRoad, ThreeWrongPlacesLoseThenALongWalkStillReturnsToReady) {
    openGameFromChapter();
    while (lives() > 0 && !game().gameIsDead) {
        ASSERT_TRUE(waitingForTap());
        ClickableShape* wrong = wrongPlace();
        ASSERT_NE(wrong, nullptr);
        tapAndSettle(*wrong);
        // A set runs out of wrong places after two: its right answer brings the next set.
        if (lives() > 0 && !wrongPlace()) tapAndSettle(*bear::askedPlace(world));
    }
    EXPECT_TRUE(game().gameIsDead);
    EXPECT_EQ(std::count(heard.sfx.begin(), heard.sfx.end(), "bad"), 2);  // the third is cut by the end
    EXPECT_EQ(endVideo(), "c1o10b.mp4");

    choose(true);
    ASSERT_TRUE(settledIn(bear::kBearScene));
    EXPECT_EQ(lives(), 3);
    Bear& slow = *Bear::Instance();
    slow.speedTimeCalculator.emplace(1.f, 2.f);
    ASSERT_TRUE(waitingForTap());
    const std::string firstName = set().askedString;
    tapAndSettle(*bear::askedPlace(world));
    EXPECT_EQ(slow.bearState, BearState::MOVING);
    ASSERT_TRUE(runner.runUntil([&] { return slow.bearState == BearState::READY; }, 40));
    EXPECT_LT((slow.transform().position() - slow.defaultPosition).length(), 0.01f);
    ASSERT_TRUE(waitingForTap());
    EXPECT_NE(set().askedString, firstName);
    EXPECT_FALSE(game().gameIsDead);
}

}  // namespace
