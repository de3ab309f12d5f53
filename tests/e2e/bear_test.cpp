// The bear's places as a child meets it in the product, headless: from the chapter screen through its
// introduction video into the game, winning or losing it with taps on the screen, and the end videos.
#include "src/games/bear/bear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/demo/games/bear/bear_driver.h"
#include "content/demo/games/bear/bear_scene.h"
#include "content/demo/games/matching/matching_scene.h"
#include "content/demo/tap.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/platform/platform_services.h"
#include "src/games/bear/asked_questions.h"
#include "src/games/bear/bear_game_question_manager.h"
#include "src/games/bear/clickable_shape.h"
#include "src/games/bear/set_definition.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_manager.h"
#include "src/video/controls/player_button.h"
#include "src/video/fullscreen_player.h"
#include "tests/e2e/support/game_road.h"

namespace {

using VimoUtils::Interface::Video::FullscreenPlayer;
using VimoUtils::Sound::SoundManager;

constexpr const char* kTask = "unde_merge_ursul";  // the game's spoken task, before its first question
namespace bear = demo::games::bear;

class BearGameRoad : public e2etest::GameRoad {
protected:
    void SetUp() override {
        GameRoad::SetUp();
        if (HasFatalFailure()) return;
        const auto& assets = world->findService<engine::platform::PlatformServices>()->folders().assets;
        if (!std::filesystem::exists(demo::voices::voicePath(assets, "urs_pe_pat")))
            GTEST_SKIP() << "the demo media were not generated";
    }
    void openGameFromChapter() { openFromChapterScreen(10); }
    BearGameQuestionManager& game() { return *world->findObjectOfType<BearGameQuestionManager>(); }
    SetDefinition& set() { return *bear::currentSet(*world); }
    int lives() { return game().lifeHud->currentLifes(); }
    // The clip that says the question of the place asked now.
    std::string askedClip() { return set().setSounds[static_cast<std::size_t>(set().askedPlace())].name(); }
    bool waitingForTap(double limit = 15) {
        return runner->runUntil([&] { return bear::waitingForTap(*world); }, limit);
    }
    ClickableShape* wrongPlace() {
        for (ClickableShape* place : bear::visiblePlaces(*world))
            if (place != bear::askedPlace(*world)) return place;
        return nullptr;
    }
    // The questions play on the sound manager's default layer beside the taps' sounds: what was heard of
    // either, in order.
    std::vector<std::string> questionsHeard() const { return heardOf(true); }
    std::vector<std::string> tapSoundsHeard() const { return heardOf(false); }
    std::vector<std::string> heardOf(bool questions) const {
        std::vector<std::string> names;
        for (const std::string& name : heard.sfx)
            if (name.starts_with("urs_") == questions) names.push_back(name);
        return names;
    }
    void tapAndSettle(const ClickableShape& place) {
        ASSERT_TRUE(bear::tapPlace(*world, place));
        runner->step(3);
    }
};

// One child's session: an early tap, a wrong place and relisten, then every question answered to the
// good end video and on with the chapter.
TEST_F(BearGameRoad, EarlyAndWrongTapsThenEveryQuestionAnsweredWinsWithNoPlaceAskedTwice) {
    openGameFromChapter();
    ASSERT_TRUE(runner->runUntil([&] { return bear::askedPlace(*world) != nullptr && !questionsHeard().empty(); }, 15));
    const std::string first = askedClip();
    EXPECT_EQ(heard.voice, std::vector<std::string>{kTask}) << "the task comes first";
    EXPECT_EQ(questionsHeard(), std::vector<std::string>{first});

    // The right place tapped while the question is still being said: not judged.
    ASSERT_FALSE(set().canClick);
    tapAndSettle(*bear::askedPlace(*world));
    EXPECT_TRUE(tapSoundsHeard().empty());
    EXPECT_EQ(Bear::Instance()->bearState, BearState::READY);
    EXPECT_EQ(lives(), 3);

    // A wrong place once the question has been heard: the bad sound, a heart, and relisten says the
    // question that was asked, not the place just tapped.
    ASSERT_TRUE(waitingForTap());
    ClickableShape* wrong = wrongPlace();
    ASSERT_NE(wrong, nullptr);
    tapAndSettle(*wrong);
    EXPECT_EQ(tapSoundsHeard(), std::vector<std::string>{"bad"});
    EXPECT_EQ(lives(), 2);
    runner->runFor(1);
    ASSERT_TRUE(demo::tapObject(*world, "Relisten"));
    ASSERT_TRUE(runner->runUntil([&] { return questionsHeard().size() == 2u; }, 10));
    EXPECT_EQ(heard.voice, (std::vector<std::string>{kTask, kTask})) << "relisten says the task again";
    EXPECT_EQ(questionsHeard()[1], first);

    // The rest as a child who knows the places.
    const auto driver = bear::bearDriver({});
    ASSERT_TRUE(runner->runUntil(
        [&] {
            driver(*world);
            return game().gameIsDead;
        },
        120));
    const auto& asked = AskedQuestions::Instance()->askedStrings;
    EXPECT_EQ(asked.size(), 6u);
    EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), asked.size());
    EXPECT_EQ(std::count(heard.sfx.begin(), heard.sfx.end(), "good"), 6);
    EXPECT_EQ(std::count(heard.sfx.begin(), heard.sfx.end(), "bad"), 1);
    EXPECT_EQ(lives(), 2);
    EXPECT_EQ(endVideoShown(), "c1o10g.mp4");

    choose(false);
    // The chapter's next game follows.
    ASSERT_TRUE(settledIn(demo::games::matching::kMatching.scene, 60));
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), bear::kBear.scene), 1);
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
        if (lives() > 0 && !wrongPlace()) tapAndSettle(*bear::askedPlace(*world));
    }
    EXPECT_TRUE(game().gameIsDead);
    EXPECT_EQ(std::count(heard.sfx.begin(), heard.sfx.end(), "bad"), 2);  // the third is cut by the end
    EXPECT_EQ(endVideoShown(), "c1o10b.mp4");

    choose(true);
    ASSERT_TRUE(settledIn(bear::kBear.scene));
    EXPECT_EQ(lives(), 3);
    Bear& slow = *Bear::Instance();
    slow.speedTimeCalculator.emplace(1.f, 2.f);
    ASSERT_TRUE(waitingForTap());
    const std::string firstName = set().askedString;
    tapAndSettle(*bear::askedPlace(*world));
    EXPECT_EQ(slow.bearState, BearState::MOVING);
    ASSERT_TRUE(runner->runUntil([&] { return slow.bearState == BearState::READY; }, 40));
    EXPECT_LT((slow.transform().position() - slow.defaultPosition).length(), 0.01f);
    ASSERT_TRUE(waitingForTap());
    EXPECT_NE(set().askedString, firstName);
    EXPECT_FALSE(game().gameIsDead);
}

}  // namespace
