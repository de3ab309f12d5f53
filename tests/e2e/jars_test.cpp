// The fruit pattern jars as a child meets them in the product, headless: from the chapter screen through
// the introduction into the game, three levels won by tapping crates, or lost with wrong ones, and the
// end videos, with what the child saw and heard on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/demo/games/jars/jars_driver.h"
#include "content/demo/games/jars/jars_scene.h"
#include "content/demo/tap.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/jars/clickable_crate.h"
#include "src/games/jars/jar_fruit_manager.h"
#include "src/games/jars/jar_sequence.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_manager.h"
#include "src/video/controls/player_button.h"
#include "src/video/fullscreen_player.h"
#include "src/visual/dissolve_effect.h"
#include "tests/e2e/support/game_road.h"

namespace {

using demo::games::jars::askedJarFruit;
using VimoUtils::Interface::Video::FullscreenPlayer;
using VimoUtils::Sound::SoundManager;

class JarsGameRoad : public e2etest::GameRoad {
protected:
    void SetUp() override {
        GameRoad::SetUp();
        if (HasFatalFailure()) return;
        openFromChapterScreen(3);
        heardAtStart = heard;
    }

    JarFruitManager& game() { return *JarFruitManager::Instance(); }
    int lives() { return game().lifeHud->currentLifes(); }
    int count(const std::vector<std::string>& sounds, const std::string& name) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
    // The crates take taps again (asking, no jar fading); the fruit asked for.
    int nextAsk() {
        EXPECT_TRUE(runner->runUntil([&] { return askedJarFruit(*world).has_value(); }, 10));
        return askedJarFruit(*world).value_or(-1);
    }
    void tapAndSettle(const ClickableCrate& crate) {
        ASSERT_TRUE(demo::games::jars::tapCrate(*world, crate));
        runner->step(3);
    }
    // A crate looks disabled when its fruit is grey.
    static bool looksGrey(const ClickableCrate& crate) {
        return crate.CurrentChild()->getComponent<engine::SpriteRenderer>()->material().getFloat(
                   engine::material_params::kGreyscaleAmount) == 1.f;
    }
    e2etest::Heard heardAtStart;
};

// Three levels answered right, with taps while jars fade in between: each ignored, the game won.
TEST_F(JarsGameRoad, ThreeLevelsAnsweredRightWinAndTapsDuringAFadeAreIgnored) {
    // The question is asked as the game opens.
    EXPECT_EQ(heardAtStart.voice, std::vector<std::string>{"ce_fruct_urmeaza"});

    // A tap while the first jars still fade in is not taken.
    ASSERT_TRUE(runner->runUntil([&] { return game().jarSequences[2]->inTransition; }, 3));
    for (const auto& crate : game().crates) tapAndSettle(*crate);
    EXPECT_TRUE(heard.sfx.empty());
    EXPECT_EQ(game().askedJarIndex(), 5);

    int stars = 0;
    for (int level = 0; level < 3; ++level) {
        for (int ask = 0; ask < 3; ++ask) {
            const int fruit = nextAsk();
            ClickableCrate* right = demo::games::jars::crateWithFruit(*world, fruit);
            ASSERT_NE(right, nullptr);
            const std::size_t voices = heard.voice.size();
            ASSERT_TRUE(demo::games::jars::tapCrate(*world, *right));
            runner->step(3);
            // The child hears the fruit's name with the good sound.
            ASSERT_EQ(heard.voice.size(), voices + 1);
            EXPECT_EQ(heard.voice.back(), std::string(demo::games::jars::kJarsFruits[static_cast<std::size_t>(fruit)]));
            if (ask < 2) {
                // The next jar's cover is coming in: another right tap now is not taken.
                EXPECT_EQ(game().askedJarIndex(), 6 + ask);
                const int nextFruit =
                    static_cast<int>(game().jarSequences[static_cast<std::size_t>(6 + ask)]->CurrentChildIndex());
                if (ClickableCrate* again = demo::games::jars::crateWithFruit(*world, nextFruit)) tapAndSettle(*again);
                EXPECT_EQ(game().askedJarIndex(), 6 + ask);
            }
        }
        EXPECT_EQ(count(heard.sfx, "good"), 3 * (level + 1));
        // The burst of stars as the level ends.
        ASSERT_TRUE(runner->runUntil([&] { return world->find("StarsFX") != nullptr; }, 3));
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
            ASSERT_TRUE(runner->runUntil([&] { return game().levelIndex == level + 1; }, 10));
        }
    }
    ASSERT_TRUE(runner->runUntil([&] { return game().gameIsDead; }, 10));
    EXPECT_EQ(stars, 3);
    EXPECT_EQ(lives(), 3);
    EXPECT_EQ(count(heard.sfx, "bad"), 0);
    EXPECT_EQ(count(heard.sfx, "good"), 9);
    EXPECT_EQ(endVideoShown(), "c1o3g.mp4");

    // Continue goes on with the chapter: the next game's introduction.
    choose(false);
    ASSERT_TRUE(runner->runUntil(
        [&] {
            auto* player = FullscreenPlayer::Instance();
            return player && player->config() && player->config()->targetMovie == "c1i4.mp4";
        },
        30));
    EXPECT_EQ(count(scenes, "cap1game3"), 1);
}

// Every jar asked for wears its cover with the question mark, on every level, also a jar first
// shown in the middle of a level; the crates find their colliders as they load and show their fruit.
TEST_F(JarsGameRoad, EveryAskedJarShowsItsCoverAndTheCratesShowTheirFruit) {
    EXPECT_EQ(log.count(engine::LogKind::Warning, "2D Collider not found"), 0);
    for (const auto& crate : game().crates) {
        const engine::Rect fruit = crate->CurrentChild()->getComponent<engine::SpriteRenderer>()->worldBounds();
        const engine::Rect box =
            world->find(crate->gameObject().name() + "Box")->getComponent<engine::SpriteRenderer>()->worldBounds();
        const float hidden = std::max(0.f, box.y + box.height - fruit.y);
        EXPECT_LT(hidden / fruit.height, 0.25f) << crate->gameObject().name() << ": most of the fruit is in sight";
    }
    for (int level = 0; level < 3; ++level) {
        for (int ask = 0; ask < 3; ++ask) {
            const int fruit = nextAsk();
            const JarSequence& asked = *game().jarSequences[static_cast<std::size_t>(5 + ask)];
            ASSERT_EQ(game().askedJarIndex(), 5 + ask);
            ASSERT_NE(asked.Cover(), nullptr);
            EXPECT_TRUE(asked.Cover()->activeInHierarchy()) << "level " << level << ", jar " << 5 + ask;
            EXPECT_EQ(asked.CoverFX()->amount(), 0.f) << "level " << level << ", jar " << 5 + ask;
            tapAndSettle(*demo::games::jars::crateWithFruit(*world, fruit));
        }
        ASSERT_TRUE(runner->runUntil([&] { return game().levelIndex == level + 1 || game().gameIsDead; }, 10));
    }
}

// Wrong crates: each costs a heart and stays disabled (and grey) until the next right answer; the
// third one ends the game with the bad video.
TEST_F(JarsGameRoad, AWrongCrateStaysDisabledUntilARightAnswerAndLosingAllHeartsEndsBadly) {
    int fruit = nextAsk();
    ClickableCrate* wrong = demo::games::jars::crateWithoutFruit(*world, fruit);
    ASSERT_NE(wrong, nullptr);
    tapAndSettle(*wrong);
    EXPECT_EQ(lives(), 2);
    EXPECT_EQ(heard.sfx, std::vector<std::string>{"bad"});
    EXPECT_TRUE(wrong->isDisabled);
    EXPECT_TRUE(looksGrey(*wrong));
    tapAndSettle(*wrong);  // the same crate again
    EXPECT_EQ(lives(), 2);
    EXPECT_EQ(heard.sfx.size(), 1u);

    tapAndSettle(*demo::games::jars::crateWithFruit(*world, fruit));
    ASSERT_EQ(heard.sfx.size(), 2u);
    EXPECT_EQ(heard.sfx.back(), "good");
    EXPECT_FALSE(wrong->isDisabled);
    runner->step();
    EXPECT_FALSE(looksGrey(*wrong));

    for (int expected : {1, 0}) {
        fruit = nextAsk();
        tapAndSettle(*demo::games::jars::crateWithoutFruit(*world, fruit));
        EXPECT_EQ(lives(), expected);
    }
    EXPECT_TRUE(game().gameIsDead);
    // The last bad sound is cut at once: the game's end silences everything.
    EXPECT_EQ(count(heard.sfx, "bad"), 2);
    EXPECT_EQ(endVideoShown(), "c1o3b.mp4");

    // Playing again starts over with every heart.
    choose(true);
    ASSERT_TRUE(settledIn("cap1game3"));
    EXPECT_EQ(lives(), 3);
    EXPECT_EQ(game().levelIndex, 0);
    EXPECT_GE(nextAsk(), 0);
}

}  // namespace
