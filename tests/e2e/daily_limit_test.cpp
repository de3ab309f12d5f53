// The daily limit on a simulated clock: the game being played counts, it is not cut short, the next
// scene shows "Gata pe azi!" and says it, the parent gate lets the child go on that day, and the next
// day starts afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/demo/tap.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/platform_services.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "src/data/text_file.h"
#include "src/interface/game/game_end_base.h"
#include "src/interface/gate/parent_gate.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/progress/daily_limit_guard.h"
#include "src/interface/progress/progress_recorder.h"
#include "tests/e2e/support/game_road.h"

namespace {

using VimoUtils::Interface::Gate::ParentGate;
using VimoUtils::Interface::Progress::DailyLimitGuard;
using VimoUtils::Interface::Progress::GameResult;
using VimoUtils::Interface::Progress::ProgressRecorder;
using VimoUtils::Interface::Progress::ResultHistory;

class DailyLimitRoad : public e2etest::GameRoad {
protected:
    // Today's 890 seconds against a limit of 15 minutes, 900 seconds, leave ten to play.
    // Yesterday's hour alone is over the limit, so the tests would meet the goodbye screen too
    // early if it counted today.
    void SetUp() override {
        GameRoad::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so the failure has to be
        // asked for before going on.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(stayingIn("Interface", 60));
        dataFolder = engine::platform::PlatformServices::of(*world).folders().persistentData;
        // 14 minutes 50 seconds played this morning, an hour yesterday.
        {
            ResultHistory history(dataFolder, "copil");
            GameResult r;
            r.profile = "copil";
            r.chapter = 1;
            r.game = 2;
            r.when = "2027-01-03 17:00:00";
            r.seconds = 3600;
            history.add(r);
            // The same record is changed and added again, so both results belong to chapter 1,
            // game 2, and the parent view shows them as one row.
            r.when = "2027-01-04 08:00:00";
            r.seconds = 890;
            history.add(r);
        }
        setDay("2027-01-04");
        DailyLimitGuard::of(*world).choose(15);
    }
    // Gives the recorder and the guard the same clock, which stands still at ten o'clock of that
    // day. The date changes only through this call, and the seconds played cannot come from it.
    // The day is captured by value because the clock is used after this call returns.
    void setDay(const std::string& day) {
        auto clock = [day] { return day + " 10:00:00"; };
        ProgressRecorder::start(*world, dataFolder, "copil", clock);
        DailyLimitGuard::of(*world).setClock(clock);
    }
    bool goodbyeShown() { return world->find("DailyLimitScreen") != nullptr; }
    // Waits for a load under way before asking for the menu, then runs one second so that a
    // goodbye screen that is due can appear. A failed ASSERT here leaves only this helper, not the
    // test.
    void backToMenu() {
        auto& navigator = VimoUtils::Interface::Navigation::Navigator::getInstance();
        ASSERT_TRUE(runner->runUntil([&] { return !navigator.isLoading(); }, 10));
        ASSERT_TRUE(navigator.LoadLevel("Interface")) << active();
        ASSERT_TRUE(settledIn("Interface")) << active();
        runner->runFor(1);
    }

    std::filesystem::path dataFolder;  // the product's persistent data (not the fixture's scratch folder)
};

TEST_F(DailyLimitRoad, TheGameInPlayEndsAsUsualThenTheNextSceneSaysGoodbyeUntilAParentLetsTheChildGoOn) {
    backToMenu();
    EXPECT_FALSE(goodbyeShown()) << "ten seconds are left";
    openFromChapterScreen(1);
    // Fifteen seconds are more than the ten left: 890 + 15 = 905, past the 900 allowed.
    runner->runFor(15);
    EXPECT_TRUE(DailyLimitGuard::of(*world).reached()) << "the running game counts";
    EXPECT_FALSE(goodbyeShown()) << "the game is not cut short";

    auto* game = world->findObjectOfType<VimoUtils::Interface::GameEndBase>();
    ASSERT_NE(game, nullptr) << active();
    game->die(1);
    EXPECT_EQ(endVideoShown(), "c1o1g.mp4");
    EXPECT_FALSE(goodbyeShown()) << "the end video plays";
    // Emptied here so that the goodbye found below was spoken after the end video was left.
    heard.voice.clear();
    leaveEndVideo();
    runner->runFor(1);
    ASSERT_TRUE(goodbyeShown()) << active();
    EXPECT_TRUE(std::count(heard.voice.begin(), heard.voice.end(), "gata_pe_azi")) << "said aloud";

    pressUi("ParentButton", 0.1);
    ParentGate* gate = ParentGate::Find(*world);
    ASSERT_NE(gate, nullptr);
    // The right answer is the button of the digit asked for, held a little longer than the gate
    // demands.
    pressUi(gate->digitButton(gate->question().target).gameObject(), ParentGate::HOLD_SECONDS + 0.2);
    EXPECT_FALSE(goodbyeShown());
    backToMenu();
    EXPECT_FALSE(goodbyeShown()) << "lifted for today";

    // The 905 seconds belong to the day before, so the new date begins with none played.
    setDay("2027-01-05");
    backToMenu();
    EXPECT_FALSE(goodbyeShown()) << "a new day has its own minutes";
}

// The parent view over the same history: the fortnight's bars, a row per game and the export.
TEST_F(DailyLimitRoad, TheParentViewShowsTheHistoryAndExportsIt) {
    ASSERT_TRUE(VimoUtils::Interface::Navigation::Navigator::getInstance().LoadLevel("ParentView"));
    ASSERT_TRUE(settledIn("ParentView"));
    // The bars are numbered from zero, so Bar13 is the fourteenth and last.
    ASSERT_TRUE(world->find("Bar13"));
    EXPECT_FALSE(world->find("Bar14")) << "fourteen days";
    auto* row = world->find("GameLine0");
    ASSERT_NE(row, nullptr);
    // The two results from SetUp make this row: two plays, no win, and the later of their times as
    // the last one.
    EXPECT_EQ(row->getComponent<engine::TextMesh>()->text(),
              "Capitolul 1, jocul 2: jucat de 2 ori, câștigat de 0 ori, greșeli în medie 0,0, ultima dată 04.01 08:00");
    EXPECT_TRUE(world->find("MistakesLine"));
    ASSERT_TRUE(demo::tapObject(*world, "ExportButton"));
    runner->step(3);
    const auto csv = engine::platform::PlatformServices::of(*world).folders().documents / "vimo_copil.csv";
    EXPECT_TRUE(std::filesystem::exists(csv));
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the file begins with the header row.
    EXPECT_EQ(VimoUtils::Data::readTextFile(csv).rfind("date,profile,chapter,game,won,stars,mistakes,seconds", 0), 0u);
}

// The game is left for the menu without die() being called, so no end is reached. Its twelve
// seconds must still count: 890 + 12 = 902, over the 900 allowed.
TEST_F(DailyLimitRoad, AGameLeftBeforeItsEndCountsToo) {
    openFromChapterScreen(1);
    runner->runFor(12);
    backToMenu();
    EXPECT_TRUE(goodbyeShown());
}

}  // namespace
