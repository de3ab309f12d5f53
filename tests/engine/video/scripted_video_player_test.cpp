/*
 * Checks the scripted player, which stands in for real playback by following a script for each
 * file. The clock moves only by the deltas passed to update, and events reach the log in poll, so
 * each test is exact and needs no threads or waiting. The first frame after an open delivers the
 * opening events without moving time; later ones add a tenth of a second each while playing. The
 * frame counts in the tests follow from that.
 */
#include "engine/video/scripted_video_player.h"

#include <gtest/gtest.h>

#include "video_event_log.h"

using engine::ScriptedVideo;
using engine::ScriptedVideoPlayer;
using Events = std::vector<std::string>;

namespace {

constexpr double kDt = 0.1;

struct ScriptedPlayerTest : ::testing::Test {
    // Relative file names are resolved against this folder. The player is declared before the log
    // because the log is built on it.
    ScriptedVideoPlayer player{"/assets"};
    VideoEventLog log{player};

    // One turn of the frame loop: time moves first, then the events due are delivered, so an end
    // reached in this frame is also reported in it.
    void frame(double dt = kDt) {
        player.update(dt);
        player.poll();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
};

TEST_F(ScriptedPlayerTest, EventsArriveInALaterPollAndTimeFollowsTheFrameClock) {
    player.script("intro.mp4", {.duration = 1.0});
    player.open("intro.mp4", true);
    EXPECT_TRUE(log.events.empty());
    // The length is unknown until the file is prepared and reads as 0 until then.
    EXPECT_EQ(player.duration(), 0.0);

    frame();
    EXPECT_EQ(log.events, (Events{"prepared", "first frame"}));
    EXPECT_DOUBLE_EQ(player.duration(), 1.0);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.currentTime(), 0.0);

    frames(4);
    EXPECT_NEAR(player.currentTime(), 0.4, 1e-9);
    player.pause();
    frames(3);
    EXPECT_NEAR(player.currentTime(), 0.4, 1e-9);
    player.play();
    // 0.4 + 5 * 0.1 = 0.9, one frame short of the end; the three paused frames added nothing.
    frames(5);
    EXPECT_EQ(log.events, (Events{"prepared", "first frame"}));
    frame();
    EXPECT_EQ(log.events, (Events{"prepared", "first frame", "finished"}));
    EXPECT_DOUBLE_EQ(player.currentTime(), 1.0);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.openedPath(), "/assets/intro.mp4");
}

TEST_F(ScriptedPlayerTest, ScriptedFailures) {
    // Expected events cover one open of the file, and the time is where playback came to rest.
    struct Case {
        const char* name;
        ScriptedVideo video;
        int framesPlayed;
        Events expected;
        double timeAtEnd;
    };
    // In the second case time stops at the scripted 0.35, not at the frame boundary of 0.4. In the
    // third the file ends at 0.3, so the error set for 5.0 is never reached.
    const Case cases[] = {
        {"fail on open", {.duration = 2.0, .failOnOpen = true}, 5, {"error LOAD_FAILED"}, 0.0},
        {"decode error",
         {.duration = 2.0, .decodeErrorAt = 0.35},
         10,
         {"prepared", "first frame", "error DECODE_FAILED"},
         0.35},
        {"error after the end never comes",
         {.duration = 0.3, .decodeErrorAt = 5.0},
         10,
         {"prepared", "first frame", "finished"},
         0.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Player and log are shared by the cases, so events of the previous one have to go.
        log.events.clear();
        player.script(c.name, c.video);
        player.open(c.name, true);
        frames(c.framesPlayed);
        EXPECT_EQ(log.events, c.expected);
        EXPECT_NEAR(player.currentTime(), c.timeAtEnd, 1e-9);
        EXPECT_FALSE(player.isPlaying());
        player.play();  // a failed file stays failed
        // For the case that ended normally, play starts over; two frames reach 0.2 of its 0.3 s,
        // too few for a second finish.
        frames(2);
        EXPECT_EQ(log.events, c.expected);
        player.close();
    }
}

TEST_F(ScriptedPlayerTest, UnscriptedFilesFailLikeMissingOnesUntilADefaultIsScripted) {
    player.open("nothing.mp4", true);
    frame();
    EXPECT_EQ(log.events, (Events{"error LOAD_FAILED"}));

    player.scriptDefault({.duration = 0.2});
    player.open("/elsewhere/anything.mp4", true);
    // One frame for the opening events and two to play the 0.2 s. The path lies outside the assets
    // folder but is absolute, and the default script covers it.
    frames(3);
    EXPECT_EQ(log.events, (Events{"error LOAD_FAILED", "prepared", "first frame", "finished"}));
}

TEST_F(ScriptedPlayerTest, ScriptsMatchTheResolvedPathAndPathsMayNotLeaveTheAssets) {
    player.script("/assets/lessons/c1l1.mp4", {.duration = 3.0});
    player.scriptDefault({.duration = 1.0});
    // The script was given the full path and the file is opened by its relative one. The length of
    // 3 shows that they match and that a script for the file wins over the default.
    player.open("lessons/c1l1.mp4", false);
    frame();
    EXPECT_DOUBLE_EQ(player.duration(), 3.0);
    EXPECT_FALSE(player.isPlaying());

    // The default script would cover this name, so the error shows that the path is refused before
    // scripts are looked up.
    player.open("../secret.mp4", true);
    frame();
    EXPECT_EQ(log.events.back(), "error LOAD_FAILED");
}

TEST_F(ScriptedPlayerTest, ClosingOrReopeningDropsTheOldFilesEvents) {
    player.scriptDefault({.duration = 0.1});
    player.open("a.mp4", true);
    // Closed before any poll, so the opening events are still pending and have to be discarded.
    player.close();
    frames(3);
    EXPECT_TRUE(log.events.empty());

    // A handler that opens the next file as the first one is prepared: the first file's
    // first-frame event, raised in the same poll, must not reach the second one.
    player.prepared.add([&] {
        // The test on the path keeps the handler from opening b.mp4 again when that file is itself
        // prepared.
        if (player.openedPath() == "/assets/a.mp4") player.open("b.mp4", false);
    });
    player.open("a.mp4", false);
    frame();
    EXPECT_EQ(log.events, (Events{"prepared"}));
    frame();
    // The second file's events come one frame later, because a file opened during a poll waits for
    // the next one.
    EXPECT_EQ(log.events, (Events{"prepared", "prepared", "first frame"}));
}

TEST_F(ScriptedPlayerTest, SeeksWhileDraggingCollapseToOnePerFrame) {
    player.script("lesson.mp4", {.duration = 10.0});
    player.open("lesson.mp4", true);
    frame();
    // Paused, so the times checked below come from the seeks alone.
    player.pause();
    for (double t : {1.0, 2.0, 3.0}) player.seek(t);
    EXPECT_DOUBLE_EQ(player.currentTime(), 3.0);  // the bar does not jump back meanwhile
    frame();
    player.seek(3.0);  // bar held still
    frame();
    player.seek(3.0);
    player.seek(4.5);
    frame();
    player.seek(99.0);  // past the end: clamped
    frame();
    // The first three seeks collapse into 3, the repeat of 3 adds nothing, 3 followed by 4.5 in
    // one frame leaves 4.5, and 99 is clamped to the length of 10.
    EXPECT_EQ(player.seeksCarriedOut(), (std::vector<double>{3.0, 4.5, 10.0}));
    EXPECT_DOUBLE_EQ(player.currentTime(), 10.0);
}

TEST_F(ScriptedPlayerTest, PlayAfterTheEndStartsOverAndStopRewinds) {
    player.script("c1o1g.mp4", {.duration = 0.2});
    player.open("c1o1g.mp4", true);
    // One frame to open, two to reach 0.2, and one more to show that the end is reported once.
    frames(4);
    ASSERT_EQ(log.events.back(), "finished");
    player.play();
    frame();
    // Exactly one frame from the start, so play went back to 0 first.
    EXPECT_NEAR(player.currentTime(), 0.1, 1e-9);
    player.stop();
    EXPECT_EQ(player.currentTime(), 0.0);
    // Stop also halts the clock; without that these frames would move time on and finish the file
    // again.
    frames(3);
    EXPECT_EQ(player.currentTime(), 0.0);
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "finished"), 1);
}

TEST_F(ScriptedPlayerTest, RecordsEveryCall) {
    player.scriptDefault({.duration = 1.0});
    player.setBackend(engine::VideoBackendKind::MediaPlayer);
    player.open("logo.mp4", true);
    player.setVolume(1.5f);
    player.seek(0.25);
    player.pause();
    player.play();
    player.stop();
    player.close();
    // Calls are recorded when made, with their arguments as given: the path is unresolved, the
    // volume is 1.5 although the player holds it at 1, and the seek appears though no frame has
    // run to carry it out.
    EXPECT_EQ(player.calls(), (Events{"backend MEDIA_PLAYER", "open logo.mp4 autostart", "volume 1.5", "seek 0.25",
                                      "pause", "play", "stop", "close"}));
    EXPECT_EQ(player.volume(), 1.0f);
    EXPECT_EQ(player.backend(), engine::VideoBackendKind::MediaPlayer);
}

}  // namespace
