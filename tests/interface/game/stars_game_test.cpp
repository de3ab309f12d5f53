// Answer bookkeeping and the star score of framework games.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/interface/game/generic_main_game_script.h"
#include "src/interface/game/stars_main_game_script.h"
#include "tests/interface/game/support/game_fixture.h"

namespace {

using namespace VimoUtils::Interface;

// Plays out question rounds on a framework game and checks which answers count and what score they
// produce. RegisterQuestion opens a round, RegisterAnswer fills it, and die() turns the counts
// into a percentage in the static StarsScoreHelper::LastScore. GetScore then maps that percentage
// to a level, and the score scene opens on the next frame. The game, chapter 2 and game 3, is
// taken from the scene entered in SetUp.
class StarsGameTest : public gametest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        registerScenes({"Outro"});
        enterScene("cap2game3");
        game = &addTo<StarsMainGameScript<std::string>>("Game");
    }
    // `good` questions answered right at once, the rest wrong at once.
    void play(int questions, int good) {
        // Each question is registered before its answer, as the game demands. With 3 questions and
        // 2 good, q 0 and 1 are right and q 2 is wrong.
        for (int q = 0; q < questions; ++q) {
            game->RegisterQuestion();
            game->RegisterAnswer(q < good ? "right" : "wrong", q < good);
        }
    }

    // Owned by the scene object; SetUp fills it in.
    StarsMainGameScript<std::string>* game = nullptr;
};

// One row of the table: the counts played, the rounded percentage and the level it maps to.
struct StarCase {
    int questions, good, percentage, level;
};

class StarTable : public StarsGameTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarTable, PercentageOfRightFirstAnswersGivesTheLevelAndOpensTheScoreScene) {
    const StarCase c = GetParam();
    play(c.questions, c.good);
    game->die();
    EXPECT_EQ(StarsScoreHelper::LastScore, c.percentage);
    EXPECT_EQ(StarsScoreHelper::GetScore(), c.level);
    EXPECT_TRUE(log.has(engine::LogKind::Log,
                        "GAME DONE WITH SCORE: " + std::to_string(c.level) + " out of 100, should load outro screen"));
    // The score scene's restart button relies on these two numbers, so ending the game must record
    // them.
    EXPECT_EQ(GameControl::lastOutroCapIndex, 2);
    EXPECT_EQ(GameControl::lastOutroGameIndex, 3);
    runner->step();
    EXPECT_EQ(activeScene(), "Outro");
}

// Two of 3 is 66.7, rounded to 67, level 75; 5 of 6 is 83, level 100; 1 of 6 is 17, level 50. The
// row without questions must give 0 instead of dividing by zero.
INSTANTIATE_TEST_SUITE_P(Levels, StarTable,
                         ::testing::Values(StarCase{3, 2, 67, 75}, StarCase{6, 5, 83, 100}, StarCase{6, 1, 17, 50},
                                           StarCase{8, 1, 12, 0},   // 12.5 goes to the even neighbour
                                           StarCase{8, 3, 38, 50},  // 37.5 likewise
                                           StarCase{0, 0, 0, 0}, StarCase{4, 4, 100, 100}));

TEST_F(StarsGameTest, MoreRightAnswersThanQuestionsGivesNoScoreAndStays) {
    play(2, 2);
    // Set by hand, because one question accepts at most one right answer and play() cannot exceed
    // the total.
    game->goodAnswerCount = 3;
    // A value no game can score, so finding it unchanged shows that die() stopped before writing.
    StarsScoreHelper::LastScore = -5;
    game->die();
    EXPECT_TRUE(
        log.has(engine::LogKind::Error, "Correct answer count cannot be bigger than the number of questions asked!"));
    EXPECT_EQ(StarsScoreHelper::LastScore, -5);
    runner->step();
    EXPECT_EQ(activeScene(), "cap2game3");
}

TEST_F(StarsGameTest, OnlyARightFirstAnswerCounts) {
    EXPECT_FALSE(game->RegisterAnswer("early", true));
    EXPECT_TRUE(log.has(engine::LogKind::Error, "Call RegisterQuestion first!"));

    game->RegisterQuestion();
    EXPECT_TRUE(game->RegisterAnswer("x", false));
    // After a wrong x, a right y comes too late and is refused, while the new wrong z below is
    // still recorded. The repeated x is not listed twice.
    EXPECT_FALSE(game->RegisterAnswer("y", true));
    EXPECT_TRUE(log.has(engine::LogKind::Warning,
                        "Did not register good answer, since one was already registered for this question!"));
    EXPECT_TRUE(game->RegisterAnswer("z", false));
    EXPECT_FALSE(game->RegisterAnswer("x", false)) << "a repeated wrong answer";
    EXPECT_EQ(game->goodAnswerCount, 0);
    EXPECT_EQ(*game->badAnswers, (std::vector<std::string>{"x", "z"}));

    game->RegisterQuestion();
    EXPECT_TRUE(game->RegisterAnswer("y", true));
    // Repeating the right answer must not raise the count to 2.
    EXPECT_FALSE(game->RegisterAnswer("y", true));
    EXPECT_EQ(game->goodAnswerCount, 1);
    EXPECT_EQ(game->totalAskedQuestions, 2);
    EXPECT_TRUE(game->badAnswers->empty()) << "each question starts a new list";
}

TEST_F(StarsGameTest, KeptWrongAnswersSpanQuestions) {
    // With this set, the next question keeps the list, so x counts as a repeat in the second round
    // as well.
    game->keepBadAnswers = true;
    game->RegisterQuestion();
    game->RegisterAnswer("x", false);
    game->RegisterQuestion();
    EXPECT_FALSE(game->RegisterAnswer("x", false));
    EXPECT_EQ(game->badAnswers->size(), 1u);
}

TEST_F(StarsGameTest, DieWithStateWarnsAndScoresAnyway) {
    play(3, 2);
    // The state argument does not affect the result: 2 of 3 still scores 67.
    game->die(1);
    EXPECT_TRUE(log.has(engine::LogKind::Warning, "Use die() without int param isntead!"));
    EXPECT_EQ(StarsScoreHelper::LastScore, 67);
}

TEST_F(StarsGameTest, ACustomGetterDecidesTheLevelUntilReset) {
    struct Doubler : IStarsScoreGeter {
        int GetScore(int originalScore) override { return originalScore * 2; }
    };
    StarsScoreHelper::setIGeter(std::make_shared<Doubler>());
    StarsScoreHelper::LastScore = 30;
    // The custom getter receives the raw 30 and returns 60. The default mapping gives 50 for the
    // same 30.
    EXPECT_EQ(StarsScoreHelper::GetScore(), 60);
    // The getter is static, so leaving it installed would carry the doubling into later tests.
    StarsScoreHelper::ResetScoreGeter();
    EXPECT_EQ(StarsScoreHelper::GetScore(), 50);
}

TEST_F(StarsGameTest, GenericGameKeepsDistinctWrongAnswers) {
    auto& generic = addTo<GenericMainGameScript<int>>("Generic");
    // Before a list exists the answer is false with a warning, even though 4 has not been given
    // yet.
    EXPECT_FALSE(generic.IsUniqueBadAnswer(4));
    EXPECT_TRUE(log.has(engine::LogKind::Warning, "Call RegisterBadAnswer or ResetBadAnswers first!"));
    EXPECT_TRUE(generic.RegisterBadAnswer(4));
    EXPECT_FALSE(generic.RegisterBadAnswer(4));
    EXPECT_TRUE(generic.RegisterBadAnswer(5));
    // Leaves an empty list rather than none, so the next query works and 4 is unique again.
    generic.ResetBadAnswers();
    EXPECT_TRUE(generic.IsUniqueBadAnswer(4));
    EXPECT_TRUE(generic.badAnswers->empty());
}

}  // namespace
