// Chapter 2's counting exercise played by taps: a wrong total costs a heart and is cleared, right
// totals move on to the next calculation, and the end videos follow three right or three wrong ones.
#include "content/demo/exercise/exercise_scene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/demo/exercise/exercise_game.h"
#include "content/demo/games/game_instruction.h"
#include "content/demo/tap.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "src/gameutil/blinker.h"
#include "src/gameutil/life_hud.h"
#include "src/gameutil/math_number_typer.h"
#include "src/visual/object_sequence.h"
#include "tests/interface/game/support/game_fixture.h"

namespace {

using VimoUtils::Interface::Video::MovieConfig;

class ExerciseSceneTest : public gametest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Random::seed(11);
        registerScenes({"Interface", "VideoPlayer"});
        enterScene("cap2game3", demo::buildExerciseScene);
        // The first calculation comes once the game's task has been said.
        ASSERT_TRUE(runner->runUntil([&] { return demo::games::taskSaid(*world); }, 10));
        runner->step();
    }
    void TearDown() override {
        GameFixture::TearDown();
        engine::Random::setSource(nullptr);
    }
    demo::ExerciseGame& game() { return *world->findObjectOfType<demo::ExerciseGame>(); }
    void tap(const std::string& key) {
        ASSERT_TRUE(demo::tapObject(*world, key)) << key;
        runner->step(3);
    }
    // A total that is not the answer, typed and checked.
    void answerWrong() {
        const auto answer = game().current()->getResult();
        tap(answer == 9 ? "Key8" : "Key9");
        tap("Equal");
    }
};

TEST_F(ExerciseSceneTest, WrongTotalsCostAHeartAndRightOnesLeadToTheGoodEnd) {
    ASSERT_TRUE(game().current());
    const std::string first = game().current()->ToString();
    tap("Equal");  // nothing typed: nothing checked
    EXPECT_EQ(game().lives->currentLifes(), 3);

    answerWrong();
    EXPECT_EQ(game().lives->currentLifes(), 2);
    EXPECT_EQ(game().typer->Value(), 9 == game().current()->getResult() ? 8 : 9);
    runner->runFor(2);
    EXPECT_EQ(game().typer->currentTypingIndex, 0);  // cleared for another try
    EXPECT_EQ(game().current()->ToString(), first);  // the same calculation

    // The scene goes once the game has ended: follow it through a handle.
    engine::Ref<demo::ExerciseGame> played(game());
    std::set<std::string> asked{first};
    int solved = 0;
    for (int taps = 0; taps < 40 && played && !played->gameIsDead; ++taps) {
        demo::playExercise(*world);
        runner->step(3);
        if (!played) break;
        solved = played->solved();
        if (played->current() && !played->gameIsDead) asked.insert(played->current()->ToString());
        if (played->waitingForNext()) runner->runFor(3);
    }
    EXPECT_EQ(solved, demo::ExerciseGame::ROUNDS);
    EXPECT_EQ(asked.size(), 3u);
    ASSERT_TRUE(MovieConfig::lastInstance);
    EXPECT_EQ(MovieConfig::lastInstance->targetMovie, "c1o3g.mp4");
}

// What the boxes show, where the caret blinks and what is typed agree: after a wrong total, and
// while typing and deleting.
TEST_F(ExerciseSceneTest, TheBoxesAndTheCaretFollowWhatIsTyped) {
    auto& typer = *game().typer;
    auto shownBoxes = [&] {
        std::string shown;
        for (const auto& digit : typer.digits) {
            int visible = 0;
            for (const auto& face : digit->children) visible += face->activeInHierarchy() ? 1 : 0;
            EXPECT_EQ(visible, 1) << "one face a box";
            const auto index = digit->CurrentChildIndex();
            shown += index == static_cast<std::uint32_t>(typer.NoValueIndex) ? '_' : static_cast<char>('0' + index);
        }
        return shown;
    };
    auto caret = [&] {
        runner->step(2);
        std::string blinking;
        for (const auto& blinker : typer.carretBlinkers) blinking += blinker->blink ? '^' : ' ';
        return blinking;
    };
    const int answer = game().current()->getResult();
    const char wrong = answer == 9 ? '8' : '9';
    tap(std::string("Key") + wrong);
    EXPECT_EQ(shownBoxes(), std::string(1, wrong) + "_");
    EXPECT_EQ(caret(), " ^");
    tap("Equal");
    // While the child hears it was wrong, the total stays without a caret and takes no digit.
    EXPECT_EQ(caret(), "  ");
    tap("Key1");
    EXPECT_EQ(shownBoxes(), std::string(1, wrong) + "_");
    EXPECT_EQ(caret(), "  ");
    runner->runFor(2);
    EXPECT_EQ(shownBoxes(), "__") << "the wrong total is cleared";
    EXPECT_EQ(caret(), "^ ");
    tap("Key1");
    EXPECT_EQ(shownBoxes(), "1_");
    EXPECT_EQ(caret(), " ^");
    tap("Key2");
    EXPECT_EQ(shownBoxes(), "12");
    tap("Delete");
    EXPECT_EQ(shownBoxes(), "1_");
    EXPECT_EQ(caret(), " ^");
    tap("Key3");
    EXPECT_EQ(shownBoxes(), "13");
    EXPECT_EQ(typer.Value(), 13);
}

TEST_F(ExerciseSceneTest, ThreeWrongTotalsLeadToTheBadEnd) {
    for (int i = 0; i < 3; ++i) {
        answerWrong();
        EXPECT_EQ(game().lives->currentLifes(), 2 - i);
        runner->runFor(2.5);
    }
    ASSERT_TRUE(MovieConfig::lastInstance);
    EXPECT_EQ(MovieConfig::lastInstance->targetMovie, "c1o3b.mp4");
}

}  // namespace
