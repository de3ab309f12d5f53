// The fruit pattern jars as a child meets them in the product, headless: from the chapter screen through
// the introduction into the game, three levels won by tapping crates, or lost with wrong ones, and the
// end videos, with what the child saw and heard on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/product_setup.h"
#include "content/demo/games/jars/jars_driver.h"
#include "content/demo/games/jars/jars_scene.h"
#include "content/demo/tap.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "engine/platform/testing/temp_folder.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "src/common/logging/vimo_logger.h"
#include "src/games/jars/clickable_crate.h"
#include "src/games/jars/jar_fruit_manager.h"
#include "src/games/jars/jar_sequence.h"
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

using demo::games::askedJarFruit;
using VimoUtils::Interface::Navigation::Navigator;
using VimoUtils::Interface::Video::FullscreenPlayer;
using VimoUtils::Sound::SoundManager;

constexpr double kSettleSeconds = 1.5;

// Sounds heard: every sound that started playing, by layer, in order.
struct Heard {
    std::vector<std::string> voice, sfx;
    std::set<const void*> playing;
};

class JarsGameRoad : public ::testing::Test {
protected:
    void SetUp() override {
        e2etest::resetProcessState();
        engine::ConsoleLog::setEcho(false);
        app::Options options;
        options.dataDir = (folder.path() / "data").string();
        options.documentsDir = (folder.path() / "documents").string();
        options.appDataDir = (folder.path() / "appdata").string();
        options.seed = 9;
        const std::string first = app::prepareWorld(world, options, {"vimo", "disable_connectivity"}, false);
        e2etest::keepRequestsLocal();
        world.scenes().loadScene(first);
        world.scenes().sceneLoaded.add([&](const std::string& scene) { scenes.push_back(scene); });
        world.addHook(engine::FramePhase::Render, [this] { listen(); });
        // The first run shows the introduction video over the menu once.
        ASSERT_TRUE(stayingIn("Interface", 60));
        ASSERT_TRUE(demo::tapObject(world, "cap1"));
        ASSERT_TRUE(settledIn("Interface_Capitol"));
        runner.runFor(kSettleSeconds);
        ASSERT_TRUE(demo::tapObject(world, "game3"));
        runner.step(2);
        ASSERT_TRUE(demo::tapObject(world, "PlayButton"));
        heard.voice.clear();  // the menu and the chapter screen said the names of what was tapped
        ASSERT_TRUE(settledIn("VideoPlayer"));
        EXPECT_EQ(FullscreenPlayer::Instance()->config()->targetMovie, "c1i3.mp4");
        ASSERT_TRUE(settledIn("cap1game3", 60));
        heardAtStart = heard;
    }
    void TearDown() override {
        app::shutDown(world);
        e2etest::resetProcessState();
        VimoUtils::Common::Logging::VIMOLogger::ResetForTests();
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
    JarFruitManager& game() { return *JarFruitManager::Instance(); }
    int lives() { return game().lifeHud->currentLifes(); }
    int count(const std::vector<std::string>& sounds, const std::string& name) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
    // The crates take taps again (asking, no jar fading); the fruit asked for.
    int nextAsk() {
        EXPECT_TRUE(runner.runUntil([&] { return askedJarFruit(world).has_value(); }, 10));
        return askedJarFruit(world).value_or(-1);
    }
    void tapAndSettle(const ClickableCrate& crate) {
        ASSERT_TRUE(demo::games::tapCrate(world, crate));
        runner.step(3);
    }
    // A crate looks disabled when its fruit is grey.
    static bool looksGrey(const ClickableCrate& crate) {
        return crate.CurrentChild()->getComponent<engine::SpriteRenderer>()->material().getFloat(
                   engine::material_params::kGreyscaleAmount) == 1.f;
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
    Heard heard, heardAtStart;
};

// Three levels answered right, with taps while jars fade in between: each ignored, the game won.
TEST_F(JarsGameRoad, ThreeLevelsAnsweredRightWinAndTapsDuringAFadeAreIgnored) {
    // The question is asked as the game opens.
    EXPECT_EQ(heardAtStart.voice, std::vector<std::string>{"ce_fruct_urmeaza"});

    // A tap while the first jars still fade in is not taken.
    ASSERT_TRUE(runner.runUntil([&] { return game().jarSequences[2]->inTransition; }, 3));
    for (const auto& crate : game().crates) tapAndSettle(*crate);
    EXPECT_TRUE(heard.sfx.empty());
    EXPECT_EQ(game().askedJarIndex(), 5);

    int stars = 0;
    for (int level = 0; level < 3; ++level) {
        for (int ask = 0; ask < 3; ++ask) {
            const int fruit = nextAsk();
            ClickableCrate* right = demo::games::crateWithFruit(world, fruit);
            ASSERT_NE(right, nullptr);
            const std::size_t voices = heard.voice.size();
            ASSERT_TRUE(demo::games::tapCrate(world, *right));
            runner.step(3);
            // The child hears the fruit's name with the good sound.
            ASSERT_EQ(heard.voice.size(), voices + 1);
            EXPECT_EQ(heard.voice.back(), std::string(demo::games::kJarsFruits[static_cast<std::size_t>(fruit)]));
            if (ask < 2) {
                // The next jar's cover is coming in: another right tap now is not taken.
                EXPECT_EQ(game().askedJarIndex(), 6 + ask);
                const int nextFruit =
                    static_cast<int>(game().jarSequences[static_cast<std::size_t>(6 + ask)]->CurrentChildIndex());
                if (ClickableCrate* again = demo::games::crateWithFruit(world, nextFruit)) tapAndSettle(*again);
                EXPECT_EQ(game().askedJarIndex(), 6 + ask);
            }
        }
        EXPECT_EQ(count(heard.sfx, "good"), 3 * (level + 1));
        // The burst of stars as the level ends.
        ASSERT_TRUE(runner.runUntil([&] { return world.find("StarsFX") != nullptr; }, 3));
        ++stars;
        if (level == 0) {
            // The child keeps tapping crates while the level ends and the next one fades in: nothing is
            // taken (the last taps land while the new jars still fade).
            for (int tap = 0; game().levelIndex == 0 || game().phase() != JarFruitManager::LevelPhase::Asking; ++tap) {
                ASSERT_LT(tap, 400);
                tapAndSettle(*game().crates[static_cast<std::size_t>(tap) % game().crates.size()]);
            }
            nextAsk();
            EXPECT_EQ(game().askedJarIndex(), 5);
            EXPECT_EQ(count(heard.sfx, "good"), 3);
            EXPECT_EQ(count(heard.sfx, "bad"), 0);
            EXPECT_EQ(lives(), 3);
        }
        if (level < 2) {
            ASSERT_TRUE(runner.runUntil([&] { return game().levelIndex == level + 1; }, 10));
        }
    }
    ASSERT_TRUE(runner.runUntil([&] { return game().gameIsDead; }, 10));
    EXPECT_EQ(stars, 3);
    EXPECT_EQ(lives(), 3);
    EXPECT_EQ(count(heard.sfx, "bad"), 0);
    EXPECT_EQ(count(heard.sfx, "good"), 9);
    EXPECT_EQ(endVideo(), "c1o3g.mp4");

    // Continue goes on with the chapter: the next game's introduction.
    choose(false);
    ASSERT_TRUE(runner.runUntil(
        [&] {
            auto* player = FullscreenPlayer::Instance();
            return player && player->config() && player->config()->targetMovie == "c1i4.mp4";
        },
        30));
    EXPECT_EQ(count(scenes, "cap1game3"), 1);
}

// Wrong crates: each costs a heart and stays disabled (and grey) until the next right answer; the
// third one ends the game with the bad video.
TEST_F(JarsGameRoad, AWrongCrateStaysDisabledUntilARightAnswerAndLosingAllHeartsEndsBadly) {
    int fruit = nextAsk();
    ClickableCrate* wrong = demo::games::crateWithoutFruit(world, fruit);
    ASSERT_NE(wrong, nullptr);
    tapAndSettle(*wrong);
    EXPECT_EQ(lives(), 2);
    EXPECT_EQ(heard.sfx, std::vector<std::string>{"bad"});
    EXPECT_TRUE(wrong->isDisabled);
    EXPECT_TRUE(looksGrey(*wrong));
    tapAndSettle(*wrong);  // the same crate again
    EXPECT_EQ(lives(), 2);
    EXPECT_EQ(heard.sfx.size(), 1u);

    tapAndSettle(*demo::games::crateWithFruit(world, fruit));
    ASSERT_EQ(heard.sfx.size(), 2u);
    EXPECT_EQ(heard.sfx.back(), "good");
    EXPECT_FALSE(wrong->isDisabled);
    runner.step();
    EXPECT_FALSE(looksGrey(*wrong));

    for (int expected : {1, 0}) {
        fruit = nextAsk();
        tapAndSettle(*demo::games::crateWithoutFruit(world, fruit));
        EXPECT_EQ(lives(), expected);
    }
    EXPECT_TRUE(game().gameIsDead);
    // The last bad sound is cut at once: the game's end silences everything.
    EXPECT_EQ(count(heard.sfx, "bad"), 2);
    EXPECT_EQ(endVideo(), "c1o3b.mp4");

    // Playing again starts over with every heart.
    choose(true);
    ASSERT_TRUE(settledIn("cap1game3"));
    EXPECT_EQ(lives(), 3);
    EXPECT_EQ(game().levelIndex, 0);
    EXPECT_GE(nextAsk(), 0);
}

}  // namespace
