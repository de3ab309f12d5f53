// The per-profile score store over its save file.
#include "src/interface/game/scorekeeping/score_keeper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "src/common/exceptions.h"
#include "src/data/save_file.h"
#include "tests/data/support/storage_fixture.h"

namespace {

using VimoUtils::Interface::Scorekeeping::ISceneNameHandler;
using VimoUtils::Interface::Scorekeeping::ScoreKeeper;

// Exercises the score store through its single static instance and checks what reaches the save
// file. Scores are written under scene names and read back singly, by key prefix or by chapter;
// the list readers place game n at position n - 1. To see what was really stored, a test drops the
// instance with CleanUp, restarts the storage and creates the keeper again. Messages in the log
// serve as evidence for keys that were skipped and counts that did not match.
class ScoreKeeperTest : public vimo_test::StorageFixture {
protected:
    // The instance is static, so it is dropped after each test. UseBeforeCreationFails depends on
    // starting without one.
    ~ScoreKeeperTest() override { ScoreKeeper::CleanUp(); }

    ScoreKeeper& keeper(bool highScoreOnly = false) { return ScoreKeeper::createInstance("ana", highScoreOnly); }
    // Counts warnings whose whole text matches, each comparison adding 0 or 1.
    std::size_t warnings(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& line : log.lines()) n += line.kind == engine::LogKind::Warning && line.text == text;
        return n;
    }
};

TEST_F(ScoreKeeperTest, HighScoreOnlyKeepsTheBetterScoreOtherwiseTheLastOneWins) {
    struct Case {
        bool highScoreOnly;
        float first, second, kept;
    };
    for (const Case c : {Case{true, 7, 5, 7}, Case{true, 5, 7, 7}, Case{false, 7, 5, 5}, Case{false, 5, 7, 7}}) {
        SCOPED_TRACE(testing::Message() << c.highScoreOnly << " " << c.first << " then " << c.second);
        ScoreKeeper& k = keeper(c.highScoreOnly);
        // All passes share one profile and key. Without clearing, the 7 kept by the first case
        // could satisfy the second even if its own write were lost.
        k.ClearSavedData();
        k.setScore("cap2game3", c.first);
        // The second score is passed as an int and the first as a float, so both argument types
        // are covered.
        k.setScore("cap2game3", static_cast<int>(c.second));
        EXPECT_FLOAT_EQ(k.getScore("cap2game3"), c.kept);
    }
}

TEST_F(ScoreKeeperTest, ScoresAndProfileSurviveARestart) {
    keeper().setScore("cap1game2", 75.5f);
    // Dropping the instance forces the next keeper() to load from storage instead of answering
    // from memory.
    ScoreKeeper::CleanUp();
    restart();
    ScoreKeeper& again = keeper();
    EXPECT_FLOAT_EQ(again.getScore("cap1game2"), 75.5f);
    EXPECT_FLOAT_EQ(again.getScore("cap1game9"), 0.0f);
    EXPECT_EQ((*again.saveFile)["profile"].Value(), "ana");
    EXPECT_FALSE(again.saveFile->HasFlag("cap1game9")) << "reading an absent score adds nothing";
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "ana_points.sav.sav"));
}

TEST_F(ScoreKeeperTest, ScoresStartingWithAPrefixGrowPastTheExpectedCount) {
    ScoreKeeper& k = keeper();
    k.setScore("cap1game1", 50);
    k.setScore("cap1game5", 100);
    // Games 1 and 5 fill positions 0 and 4. The expected count of 3 is a minimum, so the list
    // grows to 5 with zeros between, and a warning is logged.
    EXPECT_EQ(k.getScoresStartingWith("cap1", 3), (std::vector<float>{50, 0, 0, 0, 100}));
    EXPECT_EQ(warnings("Saved scores count and expectedCount do not match!"), 1u);
    EXPECT_EQ(k.getScoresStartingWith("cap1", 5).size(), 5u);
    // Still one warning: asking for 5 matches the highest game and adds none.
    EXPECT_EQ(warnings("Saved scores count and expectedCount do not match!"), 1u);
}

TEST_F(ScoreKeeperTest, ChapterScoresMatchTheChapterNumberNotItsDigits) {
    ScoreKeeper& k = keeper();
    k.setScore("cap1game2", 75);
    k.setScore("cap10game1", 50);
    k.setScore("cap12game3", 100);
    // A plain prefix test for cap1 would also take in cap10 and cap12. Game 2 lands in the middle
    // of the three places, and the others are zero.
    EXPECT_EQ(k.getScoresForCap(1, 3), (std::vector<float>{0, 75, 0}));
    EXPECT_EQ(k.getScoresForCap(10, 2), (std::vector<float>{50, 0}));
}

TEST_F(ScoreKeeperTest, KeysWithoutAGameNumberOfAtLeastOneAreSkipped) {
    ScoreKeeper& k = keeper();
    // Storing accepts these keys; it is the list readers that reject them, for a game part that is
    // not a number, is absent, or is below 1.
    for (const char* key : {"cap1gameX", "cap1", "cap1game0", "cap1game-2"}) k.setScore(key, 10);
    k.setScore("cap1game1", 50);
    EXPECT_EQ(k.getScoresStartingWith("cap1", 1), (std::vector<float>{50}));
    EXPECT_EQ(k.getScoresForCap(1, 1), (std::vector<float>{50}));
    std::size_t skipped = 0;
    for (const auto& line : log.lines()) skipped += line.text.rfind("Skipping saved score", 0) == 0;
    // Four unusable keys are skipped by each of the two reads above, which makes 8.
    EXPECT_EQ(skipped, 8u);
}

TEST_F(ScoreKeeperTest, ACustomHandlerReadsTheKeys) {
    struct Reversed : ISceneNameHandler {
        std::string contruct(int cap, int game) override {
            return "g" + std::to_string(game) + "c" + std::to_string(cap);
        }
        // Returns chapter, then game. For g2c1 the last character gives chapter 1 and the second
        // gives game 2, so the 40 lands at position 1. This works for single digits.
        std::array<int, 2> parse(const std::string& name) override { return {name.back() - '0', name[1] - '0'}; }
    };
    ScoreKeeper& k = ScoreKeeper::createInstance("ana", false, std::make_shared<Reversed>());
    k.setScore("g2c1", 40);
    EXPECT_EQ(k.getScoresStartingWith("g", 2), (std::vector<float>{0, 40}));
}

TEST_F(ScoreKeeperTest, ClearingEmptiesBothStoredCopies) {
    keeper().setScore("cap1game1", 50);
    keeper().ClearSavedData();
    EXPECT_FLOAT_EQ(ScoreKeeper::getInstance().getScore("cap1game1"), 0.0f);
    ScoreKeeper::CleanUp();
    for (bool fileCopyLost : {false, true}) {
        SCOPED_TRACE(fileCopyLost ? "preferences copy" : "file copy");
        restart();
        // With the file gone, the second pass has to load from the preferences copy, which shows
        // whether clearing reached that one too.
        if (fileCopyLost) std::filesystem::remove(dataFolder() / "ana_points.sav.sav");
        ScoreKeeper& k = keeper();
        EXPECT_FALSE(k.saveFile->HasFlag("cap1game1"));
        // Clearing removes the scores but leaves the profile entry.
        EXPECT_EQ((*k.saveFile)["profile"].Value(), "ana");
        ScoreKeeper::CleanUp();
    }
}

TEST_F(ScoreKeeperTest, ProfileNamesThatLeaveTheFolderAreRefused) {
    // Covers separators of both kinds, the parent folder and control characters, since the profile
    // name becomes part of a file name. An ordinary space is accepted below.
    for (const char* name : {"../ana", "a/b", "a\\b", "..", "a\nb", "a\tb"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(ScoreKeeper::createInstance(name, false), VimoUtils::ArgumentException);
    }
    EXPECT_NO_THROW(ScoreKeeper::createInstance("Ana Maria", false));
}

TEST_F(ScoreKeeperTest, UseBeforeCreationFails) {
    // Uses try and catch because EXPECT_THROW checks the type but not the message.
    try {
        ScoreKeeper::getInstance();
        FAIL() << "expected an exception";
    } catch (const VimoUtils::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "ScoreKeeper not initalized!");
    }
    keeper();
    EXPECT_NO_THROW(ScoreKeeper::getInstance());
    ScoreKeeper::CleanUp();
    EXPECT_THROW(ScoreKeeper::getInstance(), VimoUtils::InvalidOperationException);
}

}  // namespace
