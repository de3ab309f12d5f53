// The vowel game as a child meets it in the product, headless: from the chapter screen through its
// introduction video into the game, winning or losing it with taps on the screen, and the end videos.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/product_setup.h"
#include "content/demo/games/vowels/vowels_driver.h"
#include "content/demo/games/vowels/vowels_scene.h"
#include "content/demo/tap.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/testing/temp_folder.h"
#include "src/games/vowels/vowels_count_main.h"
#include "src/games/vowels/vowels_spawner.h"
#include "src/games/vowels/vowels_wand_event_listener.h"
#include "src/gameutil/life_hud.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/playlist/action_list.h"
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

// A wand's star is on the screen above this.
constexpr float kScreenBottom = -4.8f;
// Time for a loading screen to clear before the child taps.
constexpr double kSettleSeconds = 1.5;

// Sounds heard: every sound that started playing, by layer, in order.
struct Heard {
    std::vector<std::string> voice, sfx;
    std::set<const void*> playing;
};

class VowelsGameRoad : public ::testing::Test {
protected:
    void SetUp() override {
        e2etest::resetProcessState();
        engine::ConsoleLog::setEcho(false);
        app::Options options;
        options.dataDir = (folder.path() / "data").string();
        options.documentsDir = (folder.path() / "documents").string();
        options.appDataDir = (folder.path() / "appdata").string();
        options.seed = 5;
        const std::string first = app::prepareWorld(world, options, {"vimo", "disable_connectivity"}, false);
        e2etest::keepRequestsLocal();
        world.scenes().loadScene(first);
        // What the child hears is checked against the generated voices (builds without media have none).
        const auto& assets = world.findService<engine::platform::PlatformServices>()->folders().assets;
        if (!std::filesystem::exists(demo::voices::voicePath(assets, demo::games::kVowelsWords.front())))
            GTEST_SKIP() << "the demo media were not generated";
        world.scenes().sceneLoaded.add([&](const std::string& scene) { scenes.push_back(scene); });
        // Listen every frame to what starts playing.
        world.addHook(engine::FramePhase::Render, [this] { listen(); });
        // The first run shows the introduction video over the menu once.
        ASSERT_TRUE(stayingIn("Interface", 60));
        ASSERT_TRUE(demo::tapObject(world, "cap1"));
        ASSERT_TRUE(settledIn("Interface_Capitol"));
    }
    void TearDown() override {
        app::shutDown(world);
        e2etest::resetProcessState();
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
    // In the scene with nothing loading, and still there a moment later.
    bool stayingIn(const std::string& scene, double limit) {
        for (double waited = 0; waited < limit; waited += kSettleSeconds) {
            if (!settledIn(scene, limit)) return false;
            runner.runFor(kSettleSeconds);
            if (world.scenes().activeSceneName() == scene && !Navigator::getInstance().isLoading()) return true;
        }
        return false;
    }
    // The game's picture is in place and its wands are coming up.
    bool nextPicture(double limit = 10) {
        return runner.runUntil([&] { return demo::games::wandsReady(world); }, limit);
    }
    void tapAndSettle(int wand) {
        ASSERT_TRUE(demo::games::tapWand(world, wand));
        runner.step(3);
    }
    VowelsCountMain& game() { return *world.findObjectOfType<VowelsCountMain>(); }
    VowelsSpawner& spawner() { return *world.findObjectOfType<VowelsSpawner>(); }
    int lives() { return game().lifeHud->currentLifes(); }
    int wrongWand() { return *demo::games::vowelsOfShownWord(world) % 4 + 1; }
    std::string endVideo() {
        if (!settledIn("VideoPlayer")) return "";
        runner.step();
        return FullscreenPlayer::Instance()->config()->targetMovie;
    }
    // The end video's choice, once it is offered.
    void choose(bool restart) {
        FullscreenPlayer* player = FullscreenPlayer::Instance();
        auto& button = restart ? player->restartButton : player->continueButton;
        ASSERT_TRUE(runner.runUntil([&] { return button && button->visible(); }, 20));
        button->click();
    }
    // From the chapter screen's game 1 into the game, through its introduction.
    void openGameFromChapter() {
        runner.runFor(kSettleSeconds);
        ASSERT_TRUE(demo::tapObject(world, "game1"));
        runner.step(2);
        ASSERT_TRUE(demo::tapObject(world, "PlayButton"));
        heard.voice.clear();  // the menu and the chapter screen said the names of what was tapped
        ASSERT_TRUE(settledIn("VideoPlayer"));
        EXPECT_EQ(FullscreenPlayer::Instance()->config()->targetMovie, "c1i1.mp4");
        ASSERT_TRUE(settledIn("cap1game1", 60));
    }

    engine::platform::testing::TempFolder folder;
    engine::World world;
    engine::HeadlessRunner runner{world};
    std::vector<std::string> scenes;
    Heard heard;
};

// One child's session: the game lost with early, repeated and wrong taps, played again and won.
TEST_F(VowelsGameRoad, LostWithThreeWrongWandsThenPlayedAgainAndWonToThePlaylistsNextStep) {
    openGameFromChapter();
    ASSERT_TRUE(runner.runUntil([&] { return spawner().vowelsElement != nullptr; }, 10));

    // Relisten while the word is still being spoken starts no second voice.
    ASSERT_EQ(heard.voice, std::vector<std::string>{spawner().currentAskedElement});
    ASSERT_TRUE(SoundManager::getInstance()->IsPlaying(game().toListenSoundClip));
    ASSERT_TRUE(demo::tapObject(world, "Relisten"));
    runner.step(3);
    EXPECT_EQ(heard.voice.size(), 1u);

    // A tap on a wand that has just come into view and is still rising.
    VowelsWandEventListener* rising = nullptr;
    ASSERT_TRUE(runner.runUntil(
        [&] {
            for (auto* w : world.findObjectsOfType<VowelsWandEventListener>())
                if (!w->Active && w->transform().position().y > kScreenBottom) rising = w;
            return rising != nullptr;
        },
        10));
    tapAndSettle(rising->wandNumber);
    EXPECT_EQ(lives(), 3);
    EXPECT_TRUE(heard.sfx.empty());
    EXPECT_EQ(spawner().asked, 1);

    ASSERT_TRUE(nextPicture());
    const int wrong = wrongWand();
    tapAndSettle(wrong);
    EXPECT_EQ(lives(), 2);
    EXPECT_EQ(heard.sfx, std::vector<std::string>{"bad"});
    tapAndSettle(wrong);  // the same wrong wand again
    EXPECT_EQ(lives(), 2);
    EXPECT_EQ(heard.sfx.size(), 1u);

    // Once the word has ended, relisten says it again.
    runner.runFor(2);
    ASSERT_TRUE(demo::tapObject(world, "Relisten"));
    runner.step(3);
    ASSERT_EQ(heard.voice.size(), 2u);
    EXPECT_EQ(heard.voice[1], heard.voice[0]);

    for (int n = 1; n <= 4 && lives() > 0; ++n)
        if (n != wrong && n != *demo::games::vowelsOfShownWord(world)) tapAndSettle(n);
    EXPECT_EQ(lives(), 0);
    EXPECT_TRUE(game().gameIsDead);
    // The third bad sound is cut at once: the game's end silences everything.
    EXPECT_EQ(std::count(heard.sfx.begin(), heard.sfx.end(), "bad"), 2);
    EXPECT_EQ(endVideo(), "c1o1b.mp4");

    // Restart plays the game again from its first picture, with every heart.
    heard = {};
    choose(true);
    ASSERT_TRUE(settledIn("cap1game1"));
    EXPECT_EQ(lives(), 3);
    EXPECT_FALSE(game().gameIsDead);

    std::vector<std::string> asked;
    for (int picture = 0; picture < 5; ++picture) {
        ASSERT_TRUE(runner.runUntil([&] { return spawner().vowelsElement != nullptr; }, 10));
        asked.push_back(spawner().currentAskedElement);
        // Its word is spoken as it comes in; the child answers once the wands are up.
        ASSERT_TRUE(runner.runUntil([&] { return !heard.voice.empty() && heard.voice.back() == asked.back(); }, 2));
        ASSERT_TRUE(runner.runUntil(
            [&] {
                demo::games::playVowelsToWin(world);
                return spawner().asked > picture + 1 || spawner().gameIsDead;
            },
            15));
    }
    ASSERT_TRUE(runner.runUntil([&] { return game().gameIsDead; }, 10));
    EXPECT_EQ(lives(), 3);
    EXPECT_EQ(heard.voice, asked);
    EXPECT_EQ(std::count(heard.sfx.begin(), heard.sfx.end(), "good"), 5);
    EXPECT_EQ(std::count(heard.sfx.begin(), heard.sfx.end(), "bad"), 0);
    EXPECT_EQ(endVideo(), "c1o1g.mp4");

    // Continue goes on with the chapter: the lesson after the game.
    choose(false);
    ASSERT_TRUE(runner.runUntil(
        [&] {
            FullscreenPlayer* player = FullscreenPlayer::Instance();
            return player && player->config() && player->config()->targetMovie == "c1l2.mp4";
        },
        30));
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "cap1game1"), 2);
}

}  // namespace
