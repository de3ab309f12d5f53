// The vowel game as a child meets it in the product, headless: from the chapter screen through its
// introduction video into the game, winning or losing it with taps on the screen, and the end videos.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/demo/games/vowels/vowels_driver.h"
#include "content/demo/games/vowels/vowels_scene.h"
#include "content/demo/tap.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/platform/platform_services.h"
#include "src/games/vowels/vowels_count_main.h"
#include "src/games/vowels/vowels_spawner.h"
#include "src/games/vowels/vowels_wand_event_listener.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_manager.h"
#include "src/video/controls/player_button.h"
#include "src/video/fullscreen_player.h"
#include "tests/e2e/support/game_road.h"

namespace {

using VimoUtils::Interface::Video::FullscreenPlayer;
using VimoUtils::Sound::SoundManager;

constexpr const char* kTask = "atinge_bagheta";
// A wand's star is on the screen above this.
constexpr float kScreenBottom = -4.8f;

class VowelsGameRoad : public e2etest::GameRoad {
protected:
    VowelsGameRoad() : GameRoad(5) {}
    void SetUp() override {
        GameRoad::SetUp();
        if (HasFatalFailure()) return;
        // What the child hears is checked against the generated voices (builds without media have none).
        const auto& assets = world->findService<engine::platform::PlatformServices>()->folders().assets;
        if (!std::filesystem::exists(demo::voices::voicePath(
                assets, demo::games::vowels::readVowelsLevelFile(assets / "levels/cap1game1.json").words.front())))
            GTEST_SKIP() << "the demo media were not generated";
    }

    // The game's picture is in place and its wands are coming up.
    bool nextPicture(double limit = 10) {
        return runner->runUntil([&] { return demo::games::vowels::wandsReady(*world); }, limit);
    }
    void tapAndSettle(int wand) {
        ASSERT_TRUE(demo::games::vowels::tapWand(*world, wand));
        runner->step(3);
    }
    VowelsCountMain& game() { return *world->findObjectOfType<VowelsCountMain>(); }
    VowelsSpawner& spawner() { return *world->findObjectOfType<VowelsSpawner>(); }
    int lives() { return game().lifeHud->currentLifes(); }
    int wrongWand() { return *demo::games::vowels::vowelsOfShownWord(*world) % 4 + 1; }
};

// One child's session: the game lost with early, repeated and wrong taps, played again and won.
TEST_F(VowelsGameRoad, LostWithThreeWrongWandsThenPlayedAgainAndWonToThePlaylistsNextStep) {
    openFromChapterScreen(1);
    ASSERT_TRUE(runner->runUntil([&] { return spawner().vowelsElement != nullptr; }, 10));

    // The game's task, then the word; relisten while the word is still being spoken starts no second voice.
    ASSERT_EQ(heard.voice, (std::vector<std::string>{kTask, spawner().currentAskedElement}));
    ASSERT_TRUE(SoundManager::getInstance()->IsPlaying(game().toListenSoundClip));
    ASSERT_TRUE(demo::tapObject(*world, "Relisten"));
    runner->step(3);
    EXPECT_EQ(heard.voice.size(), 2u);

    // A tap on a wand that has just come into view and is still rising.
    VowelsWandEventListener* rising = nullptr;
    ASSERT_TRUE(runner->runUntil(
        [&] {
            for (auto* w : world->findObjectsOfType<VowelsWandEventListener>())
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

    // Once the word has ended, relisten says the task and the word again.
    runner->runFor(2);
    ASSERT_TRUE(demo::tapObject(*world, "Relisten"));
    ASSERT_TRUE(runner->runUntil([&] { return heard.voice.size() == 4u; }, 10));
    EXPECT_EQ(heard.voice[2], kTask);
    EXPECT_EQ(heard.voice[3], heard.voice[1]);

    for (int n = 1; n <= 4 && lives() > 0; ++n)
        if (n != wrong && n != *demo::games::vowels::vowelsOfShownWord(*world)) tapAndSettle(n);
    EXPECT_EQ(lives(), 0);
    EXPECT_TRUE(game().gameIsDead);
    // The third bad sound is cut at once: the game's end silences everything.
    EXPECT_EQ(std::count(heard.sfx.begin(), heard.sfx.end(), "bad"), 2);
    EXPECT_EQ(endVideoShown(), "c1o1b.mp4");

    // Restart plays the game again from its first picture, with every heart.
    heard = {};
    choose(true);
    ASSERT_TRUE(settledIn("cap1game1"));
    EXPECT_EQ(lives(), 3);
    EXPECT_FALSE(game().gameIsDead);

    std::vector<std::string> asked{kTask};
    for (int picture = 0; picture < 5; ++picture) {
        ASSERT_TRUE(runner->runUntil([&] { return spawner().vowelsElement != nullptr; }, 10));
        asked.push_back(spawner().currentAskedElement);
        // Its word is spoken as it comes in; the child answers once the wands are up.
        ASSERT_TRUE(runner->runUntil([&] { return !heard.voice.empty() && heard.voice.back() == asked.back(); }, 2));
        ASSERT_TRUE(runner->runUntil(
            [&] {
                demo::games::vowels::playVowels(*world);
                return spawner().asked > picture + 1 || spawner().gameIsDead;
            },
            15));
    }
    ASSERT_TRUE(runner->runUntil([&] { return game().gameIsDead; }, 10));
    EXPECT_EQ(lives(), 3);
    EXPECT_EQ(heard.voice, asked);
    EXPECT_EQ(std::count(heard.sfx.begin(), heard.sfx.end(), "good"), 5);
    EXPECT_EQ(std::count(heard.sfx.begin(), heard.sfx.end(), "bad"), 0);
    EXPECT_EQ(endVideoShown(), "c1o1g.mp4");

    // Continue goes on with the chapter: the lesson after the game.
    choose(false);
    ASSERT_TRUE(runner->runUntil(
        [&] {
            FullscreenPlayer* player = FullscreenPlayer::Instance();
            return player && player->config() && player->config()->targetMovie == "c1l2.mp4";
        },
        30));
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "cap1game1"), 2);
}

}  // namespace
