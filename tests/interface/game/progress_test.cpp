// A child's results: kept at every game end, best stars per game, the history file and its export.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/platform/preferences_store.h"
#include "engine/platform/testing/temp_folder.h"
#include "src/common/exceptions.h"
#include "src/data/storage_environment.h"
#include "src/data/text_file.h"
#include "src/gameutil/life_hud.h"
#include "src/interface/game/product_main_game_script.h"
#include "src/interface/game/scorekeeping/score_keeper.h"
#include "src/interface/progress/daily_limit.h"
#include "src/interface/progress/parent_report.h"
#include "src/interface/progress/progress_export.h"
#include "src/interface/progress/progress_recorder.h"
#include "src/video/movie_config.h"
#include "tests/interface/game/support/game_fixture.h"

namespace {

using namespace VimoUtils::Interface::Progress;
using VimoUtils::Interface::Scorekeeping::ScoreKeeper;

// Builds a valid result in which each lost heart is one mistake: 2 of 3 hearts left gives 1
// mistake. Tests change single fields afterwards, and then mistakes no longer has to agree with
// the hearts.
GameResult result(bool won, int heartsLeft, int hearts) {
    GameResult r;
    r.when = "2027-01-04 10:00:00";
    r.profile = "ana";
    r.chapter = 1;
    r.game = 5;
    r.won = won;
    r.heartsLeft = heartsLeft;
    r.hearts = hearts;
    r.mistakes = hearts - heartsLeft;
    r.seconds = 42;
    return r;
}

TEST(GameResultTest, StarsComeFromTheHeartsKeptOnAWin) {
    struct Case {
        bool won;
        int left, hearts, stars;
    };
    // The wins with hearts fit three times the share kept, rounded up: 2 of 4 is 1.5 and gives 2
    // stars, 1 of 4 is 0.75 and gives 1. A win in a game without hearts gets all 3 and must not
    // divide by zero. A loss gets 0 even with every heart left.
    for (const Case c : {Case{true, 3, 3, 3}, Case{true, 2, 3, 2}, Case{true, 1, 3, 1}, Case{true, 2, 4, 2},
                         Case{true, 1, 4, 1}, Case{true, 0, 0, 3}, Case{false, 3, 3, 0}, Case{false, 0, 3, 0}}) {
        SCOPED_TRACE(testing::Message() << c.won << " " << c.left << "/" << c.hearts);
        EXPECT_EQ(starsOf(result(c.won, c.left, c.hearts)), c.stars);
    }
}

TEST(DailyLimitTest, TodaysResultsAndTheRunningGameCountTowardsTheChosenMinutes) {
    std::vector<GameResult> results(4, result(true, 3, 3));
    results[0].when = "2027-01-03 23:59:59";  // yesterday
    results[0].seconds = 5000;
    results[1].when = "2027-01-04 00:00:01";
    results[1].seconds = 600;
    results[2].when = "2027-01-04 18:00:00";
    results[2].seconds = 280;
    // A time that holds no date belongs to no day, so its 42 seconds are left out.
    results[3].when = "bad";
    // Only the two results of that day count: 600 + 280 = 880. The 5000 seconds ended one second
    // before midnight and belong to the day before.
    EXPECT_EQ(DailyLimit::secondsPlayedOn(results, "2027-01-04", 0), 880);
    // 880 + 19.6 is 899.6, which comes out as 900 whole seconds.
    EXPECT_EQ(DailyLimit::secondsPlayedOn(results, "2027-01-04", 19.6), 900) << "the running game counts";
    // A negative running time adds nothing, so it cannot win back minutes.
    EXPECT_EQ(DailyLimit::secondsPlayedOn(results, "2027-01-04", -3), 880);
    EXPECT_EQ(DailyLimit::dayOf("2027-01-04 18:00:00"), "2027-01-04");

    const DailyLimit fifteen(15);
    // Fifteen minutes are 900 seconds, and the limit is reached at exactly 900, not one second
    // later. The last argument is the day on which a parent lifted the limit; an empty one means
    // no such day.
    EXPECT_FALSE(fifteen.reached(899, "2027-01-04", ""));
    EXPECT_TRUE(fifteen.reached(900, "2027-01-04", ""));
    EXPECT_FALSE(fifteen.reached(5000, "2027-01-04", "2027-01-04")) << "a parent let the child go on today";
    EXPECT_TRUE(fifteen.reached(900, "2027-01-05", "2027-01-04")) << "only for that day";
    // Stored minutes that are not one of the offered choices switch the limit off instead of being
    // rounded to the nearest one, so even a million seconds do not reach it.
    for (int stored : {0, 20, -15, 1000}) {
        SCOPED_TRACE(stored);
        EXPECT_TRUE(DailyLimit(stored).off());
        EXPECT_FALSE(DailyLimit(stored).reached(1000000, "2027-01-04", ""));
    }
    EXPECT_EQ(DailyLimit(60).minutes(), 60);
}

// A small history over a month's turn: what the parent view's charts and table are drawn from.
TEST(ParentReportTest, MinutesPerDayGamesAndOneGamesLastMistakesComeFromTheResults) {
    struct Play {
        const char* when;
        int chapter, game;
        bool won;
        int mistakes, seconds;
    };
    std::vector<GameResult> results;
    for (const Play& p :
         {Play{"2026-12-20 10:00:00", 1, 5, true, 0, 6000},  // outside the fortnight
          Play{"2026-12-31 10:00:00", 1, 5, false, 3, 61}, Play{"2027-01-01 09:00:00", 1, 5, true, 1, 20},
          Play{"2027-01-01 09:05:00", 2, 1, true, 0, 120}, Play{"2027-01-03 18:00:00", 1, 5, true, 2, 60}}) {
        GameResult r = result(p.won, 3 - p.mistakes, 3);
        r.when = p.when;
        r.chapter = p.chapter;
        r.game = p.game;
        r.mistakes = p.mistakes;
        r.seconds = p.seconds;
        results.push_back(r);
    }
    // The fourteen days end with the given day and include it, so they run from 21 December to 3
    // January across the year's turn. Index 10 is 31 December.
    const auto days = minutesPerDay(results, "2027-01-03", 14);
    ASSERT_EQ(days.size(), 14u);
    EXPECT_EQ(days.front().day, "2026-12-21");
    EXPECT_EQ(days.back().day, "2027-01-03");
    EXPECT_EQ(days[10].day, "2026-12-31");
    EXPECT_EQ(days[10].minutes, 2) << "61 seconds show as two minutes";
    // 20 and 120 seconds on 1 January make 140, shown as 3 minutes. Both games count towards the
    // day.
    EXPECT_EQ(days[11].minutes, 3);
    // A day without play still has its entry, with 0, so the chart has no gaps.
    EXPECT_EQ(days[12].minutes, 0);
    EXPECT_EQ(days[13].minutes, 1);
    // 30 February has the form of a date but is not in the calendar, and "yesterday!" merely has a
    // date's ten characters. Both give an empty list.
    EXPECT_EQ(minutesPerDay(results, "2027-02-30", 14).size(), 0u);
    EXPECT_EQ(minutesPerDay(results, "yesterday!", 14).size(), 0u);

    // Summaries cover the whole history, not just the fortnight, so the play of 20 December counts
    // here.
    const auto games = gameSummaries(results);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].chapter, 1);
    EXPECT_EQ(games[0].plays, 4);
    EXPECT_EQ(games[0].wins, 3);
    // The four plays had 0, 3, 1 and 2 mistakes: 6 / 4 = 1.5. The lost play counts too.
    EXPECT_DOUBLE_EQ(games[0].averageMistakes, 1.5);
    EXPECT_EQ(games[0].lastPlay, "2027-01-03 18:00:00");
    EXPECT_EQ(games[1].chapter, 2);
    EXPECT_EQ(games[1].plays, 1);

    EXPECT_EQ(lastMistakes(results, 1, 5, 10), (std::vector<int>{0, 3, 1, 2}));
    // The limit picks from the newest end, but the order stays oldest first: of 0, 3, 1, 2 the
    // last two are 1, 2.
    EXPECT_EQ(lastMistakes(results, 1, 5, 2), (std::vector<int>{1, 2})) << "the newest, oldest first";
    EXPECT_TRUE(lastMistakes(results, 3, 1, 10).empty());
}

// Gives each test its own folder, so history files from one test are not seen by another.
class ResultHistoryTest : public ::testing::Test {
protected:
    engine::platform::testing::TempFolder temp;
};

TEST_F(ResultHistoryTest, ResultsSurviveARestartAndOnlyTheLastTwoThousandAreKept) {
    std::vector<GameResult> stored;
    for (int i = 0; i < 1999; ++i) {
        stored.push_back(result(true, 3, 3));
        // The seconds serve as a serial number, which later shows exactly which results were
        // dropped.
        stored.back().seconds = i;
    }
    // Writes 1999 results in one go, one short of the cap. The four added below make 2003, so
    // numbers 0, 1 and 2 must go and 3 becomes the oldest.
    VimoUtils::Data::replaceTextFile(ResultHistory::fileOf(temp.path(), "ana"), ResultHistory::toText(stored));
    {
        ResultHistory history(temp.path(), "ana");
        ASSERT_EQ(history.results().size(), 1999u);
        for (int i = 1999; i < 2003; ++i) {
            GameResult r = result(true, 3, 3);
            r.seconds = i;
            history.add(r);
        }
    }
    const ResultHistory again(temp.path(), "ana");
    ASSERT_EQ(again.results().size(), ResultHistory::kMaxResults);
    EXPECT_EQ(again.results().front().seconds, 3) << "the oldest go first";
    EXPECT_EQ(again.results().back().seconds, 2002);
    // The profile names are worked out from the files in the folder.
    EXPECT_EQ(ResultHistory::profilesIn(temp.path()), std::vector<std::string>{"ana"});
}

TEST_F(ResultHistoryTest, ADamagedFileStartsANewListAndIsKeptAside) {
    // Covers an empty file, broken JSON, a list or a number where an object belongs, and a version
    // that is unknown or is text. The one with an entry in its results has a good frame and only a
    // bad entry.
    for (const std::string damaged : {"", "{", "[1,2]", R"({"version":2,"results":[]})", R"({"version":"1"})",
                                      R"({"version":1,"results":[{"when":1e999}]})", "1e999"}) {
        SCOPED_TRACE(damaged);
        const auto file = ResultHistory::fileOf(temp.path(), "ana");
        // Removes the copy set aside in the round before, so the check below can only be met by
        // this round's file.
        std::filesystem::remove(file.string() + ".damaged");
        VimoUtils::Data::replaceTextFile(file, damaged);
        ResultHistory history(temp.path(), "ana");
        if (damaged.find("\"results\":[{") != std::string::npos) {
            EXPECT_TRUE(history.results().empty()) << "an entry that is not a result is skipped";
            continue;
        }
        EXPECT_TRUE(history.results().empty());
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
        // After a damaged file the new list must be usable: a result is added and read back by a
        // second history.
        history.add(result(true, 1, 3));
        EXPECT_EQ(ResultHistory(temp.path(), "ana").results().size(), 1u);
    }
}

TEST_F(ResultHistoryTest, EntriesWithBadFieldsAreSkippedTheRestIsRead) {
    // Only "a" is complete and valid. "b" has a negative chapter, "c" has text for won, "d" has
    // half a mistake, and the 7 is not an object at all.
    const std::string text = R"({"version":1,"results":[
        {"when":"a","profile":"ana","chapter":1,"game":2,"won":true,"heartsLeft":1,"hearts":3,"mistakes":2,"seconds":9},
        {"when":"b","profile":"ana","chapter":-1,"game":2,"won":true,"heartsLeft":1,"hearts":3,"mistakes":2,"seconds":9},
        {"when":"c","profile":"ana","chapter":1,"game":2,"won":"yes","heartsLeft":1,"hearts":3,"mistakes":2,"seconds":9},
        {"when":"d","profile":"ana","chapter":1,"game":2,"won":false,"heartsLeft":1,"hearts":3,"mistakes":2.5,"seconds":9},
        7]})";
    const auto results = ResultHistory::fromText(text);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].when, "a");
    // Writing and reading again must give the same value, so toText and fromText have to change
    // together.
    EXPECT_EQ(ResultHistory::fromText(ResultHistory::toText(results))[0].mistakes, 2);
}

TEST_F(ResultHistoryTest, AKillWhileWritingLosesAtMostTheResultBeingWritten) {
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // The child sends one byte through this pipe after each add has returned, so the parent
        // knows how many results must be on disk.
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        // All rounds share one folder, so the history grows and each round compares with its own
        // starting size.
        const std::size_t before = ResultHistory(temp.path(), "ana").results().size();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(acks[0]);
            ResultHistory history(temp.path(), "ana");
            // The child must not return into the test framework it was forked from. It adds
            // results until it is killed, or leaves through _exit when the pipe fails.
            for (;;) {
                history.add(result(true, 2, 3));
                const char done = 1;
                if (write(acks[1], &done, 1) != 1) _exit(1);
            }
        }
        // With the parent's own write end closed, a read returns 0 if the child dies early instead
        // of waiting forever.
        close(acks[1]);
        // Killed after a few whole writes, somewhere inside the next one.
        const int whole = 1 + round % 4;
        char done;
        for (int i = 0; i < whole; ++i) ASSERT_EQ(read(acks[0], &done, 1), 1);
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that it cannot still be writing when the
        // history is opened below.
        waitpid(child, &status, 0);
        close(acks[0]);
        const ResultHistory after(temp.path(), "ana");
        // At least, not exactly: the child may finish further results between the last byte read
        // and the kill.
        EXPECT_GE(after.results().size(), before + static_cast<std::size_t>(whole));
        for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
            EXPECT_EQ(entry.path().filename().string().find(".ana_history.json."), std::string::npos)
                << "a killed write's temporary copy is gone at the next open: " << entry.path();
        // No file set aside means the kill never left a half-written history under the real name.
        EXPECT_FALSE(std::filesystem::exists(ResultHistory::fileOf(temp.path(), "ana").string() + ".damaged"));
    }
}

TEST_F(ResultHistoryTest, AProfileNameMustBeAPlainFileName) {
    // The profile is part of the file name, so an empty name or one with a separator could point
    // to a file outside the folder or to none of its own.
    for (const std::string bad : {"", "../x", "a/b"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ResultHistory(temp.path(), bad), VimoUtils::ArgumentException);
    }
}

TEST(ProgressExportTest, RowsAreQuotedAsCsvWants) {
    struct Case {
        const char* text;
        const char* written;
    };
    // A comma, a quote or a line break puts the field in quotes, and a quote inside is doubled.
    // Plain and empty fields are written as they are.
    for (const Case c :
         {Case{"ana", "ana"}, Case{"Ana, Maria", "\"Ana, Maria\""}, Case{"zis \"Mimi\"", "\"zis \"\"Mimi\"\"\""},
          Case{"două\nrânduri", "\"două\nrânduri\""}, Case{"", ""}})
        EXPECT_EQ(csvField(c.text), c.written);

    GameResult won = result(true, 2, 3);
    won.profile = "Ana, Maria";
    std::ostringstream out;
    // The win with 2 of 3 hearts gives 2 stars and 1 mistake, the loss 0 stars and 3 mistakes. won
    // is written as 1 or 0, and each line, the header included, ends in a carriage return and a
    // line feed.
    writeProgressCsv(out, {won, result(false, 0, 3)});
    EXPECT_EQ(out.str(),
              "date,profile,chapter,game,won,stars,mistakes,seconds\r\n"
              "2027-01-04 10:00:00,\"Ana, Maria\",1,5,1,2,1,42\r\n"
              "2027-01-04 10:00:00,ana,1,5,0,0,3,42\r\n");
}

// A game scene with three hearts, ended through the product's game base.
class ProgressRecorderTest : public gametest::GameFixture {
protected:
    // The order matters: the data folder comes before the preferences stored in it, the
    // environment takes a plain pointer to those preferences, and the recorder starts last, on top
    // of all of them.
    void SetUp() override {
        GameFixture::SetUp();
        registerScenes({"Interface", "Interface_Capitol", "VideoPlayer"});
        std::filesystem::create_directories(temp.path() / "data");
        preferences = std::make_unique<engine::platform::PreferencesStore>(
            engine::platform::PreferencesStore::fileIn(temp.path() / "data"));
        VimoUtils::Data::installStorageEnvironment(
            {temp.path() / "data", temp.path() / "documents", temp.path() / "assets", preferences.get(), "t3stK3y!"});
        startRecorder();
    }
    // Undoes the set-up in reverse: the recorder stops while its storage is still set, and the
    // environment lets go of the preferences pointer before the member is destroyed.
    void TearDown() override {
        ProgressRecorder::stop();
        VimoUtils::Data::resetStorageEnvironmentForTests();
        GameFixture::TearDown();
    }
    void startRecorder() {
        // The clock is fixed, so the time written into each result is known exactly.
        ProgressRecorder::start(*world, temp.path() / "data", "ana", [] { return std::string("2027-01-04 09:30:00"); });
    }
    // Plays cap1game5 for `seconds`, losing `mistakes` hearts, and ends it.
    void play(int mistakes, bool won, double seconds) {
        enterScene("cap1game5", [](engine::World& w) { VimoUtils::GameUtil::createLifeHUD(w, 3); });
        runner->runFor(seconds);
        auto* hearts = world->findObjectOfType<VimoUtils::GameUtil::LifeHUD>();
        ASSERT_NE(hearts, nullptr);
        // The count may exceed the three hearts; the taps after the last heart are still sent.
        for (int i = 0; i < mistakes; ++i) hearts->decreaseLifes();
        // Ends the game the way the product does, with 1 for a win and 0 for a loss. The recorder
        // is not called here; it has to notice the end by itself.
        addTo<Scripts::Interface::MainGameScript>("Game").die(won ? 1 : 0);
    }

    engine::platform::testing::TempFolder temp;
    std::unique_ptr<engine::platform::PreferencesStore> preferences;
};

TEST_F(ProgressRecorderTest, EveryGameEndIsKeptWithItsHeartsMistakesAndTime) {
    play(1, true, 12);
    play(4, false, 3);
    const auto& results = ProgressRecorder::current()->history().results();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].when, "2027-01-04 09:30:00");
    EXPECT_EQ(results[0].profile, "ana");
    EXPECT_EQ(results[0].chapter, 1);
    EXPECT_EQ(results[0].game, 5);
    EXPECT_TRUE(results[0].won);
    EXPECT_EQ(results[0].heartsLeft, 2);
    EXPECT_EQ(results[0].hearts, 3);
    EXPECT_EQ(results[0].mistakes, 1);
    // The time comes from frames run by the simulated world, so it is compared within a second.
    EXPECT_NEAR(results[0].seconds, 12, 1);
    EXPECT_FALSE(results[1].won);
    EXPECT_EQ(results[1].heartsLeft, 0);
    // Three hearts can only account for 3 mistakes, so the 4 shows that mistakes are counted by
    // themselves and not worked out from the hearts left.
    EXPECT_EQ(results[1].mistakes, 4) << "a tap at zero hearts is still a mistake";

    ProgressRecorder::stop();
    // Starts on the same folder, so the two results can only come from the history file.
    startRecorder();
    EXPECT_EQ(ProgressRecorder::current()->history().results().size(), 2u) << "kept across a restart";
}

TEST_F(ProgressRecorderTest, TheBestStarsOfAGameAreKeptUnderItsSceneName) {
    play(1, true, 1);
    EXPECT_FLOAT_EQ(ScoreKeeper::getInstance().getScore("cap1game5"), 2);
    // A loss is worth 0 stars even with all hearts kept, and the play after it, with two mistakes,
    // is worth 1. Neither may replace the 2 already stored; the clean win below raises it to 3.
    play(0, false, 1);
    play(2, true, 1);
    EXPECT_FLOAT_EQ(ScoreKeeper::getInstance().getScore("cap1game5"), 2) << "a worse play keeps the best";
    play(0, true, 1);
    EXPECT_FLOAT_EQ(ScoreKeeper::getInstance().getScore("cap1game5"), 3);
}

TEST_F(ProgressRecorderTest, SwitchingTheProfileSwitchesItsResultsAndStars) {
    play(0, true, 1);
    // The switch has to move both stores together: the result history and the score keeper's
    // profile. If only one moved, ben's plays would mix with ana's.
    ProgressRecorder::switchProfile("ben");
    EXPECT_EQ(ScoreKeeper::getInstance().profileName, "ben");
    EXPECT_FLOAT_EQ(ScoreKeeper::getInstance().getScore("cap1game5"), 0) << "ana's stars are not ben's";
    play(2, true, 1);
    // ben's history holds only his own play. After switching back, ana's still holds one as well,
    // and her 3 stars return.
    EXPECT_EQ(ProgressRecorder::current()->history().results().size(), 1u);
    EXPECT_EQ(ProgressRecorder::current()->history().results()[0].profile, "ben");
    ProgressRecorder::switchProfile("ana");
    EXPECT_FLOAT_EQ(ScoreKeeper::getInstance().getScore("cap1game5"), 3);
    EXPECT_EQ(ProgressRecorder::current()->history().results().size(), 1u);
    play(0, false, 1);
    // The clock given at the start must survive both switches; a real one would write a different
    // time here.
    EXPECT_EQ(ProgressRecorder::current()->history().results()[1].when, "2027-01-04 09:30:00") << "same clock";
}

TEST_F(ProgressRecorderTest, AResultThatCannotBeWrittenDoesNotStopTheGameEnd) {
    std::filesystem::remove_all(temp.path() / "data");
    // A plain file now stands where the folder was, so nothing can be created under that path and
    // saving the result fails.
    std::ofstream(temp.path() / "data") << "a file where the folder was";
    play(0, true, 1);
    // Exactly one request: the failed write must neither swallow the end of the game nor cause it
    // to be asked for twice.
    EXPECT_EQ(requests.size(), 1u) << "the end video is still asked for";
    EXPECT_TRUE(VimoUtils::Interface::Video::MovieConfig::lastInstance);
}

}  // namespace
