/*
 * Tests the handover of a movie description through MovieConfig and the choice of the playback
 * engine by VideoAPIEnforcer. Both work on static state, the pending description and the video
 * services, so the tests reset it themselves.
 */
#include "src/video/movie_config.h"

#include <gtest/gtest.h>

#include "engine/video/scripted_video_player.h"
#include "src/video/services/video_services.h"
#include "src/video/video_api_enforcer.h"
#include "tests/support/log_capture.h"

namespace {

using namespace VimoUtils::Interface::Video;

TEST(MovieConfigTest, OnlyTheLastDescriptionIsPendingAndItIsConsumedOnce) {
    // An earlier test in the same process may have left a description pending.
    MovieConfig::lastInstance.reset();
    EXPECT_FALSE(MovieConfig::Exists());
    MovieConfig::Create("a.mp4", "A", "", true, false, false, false, false, MovieType::NORMAL, false);
    // Every flag and the type are the opposite of the first description, so a value left over from
    // that one would show.
    auto second =
        MovieConfig::Create("b.mp4", "B", "P", false, true, true, true, true, MovieType::FORCED_TEMP_FILE, true);
    EXPECT_TRUE(MovieConfig::Exists());
    auto consumed = MovieConfig::Consume();
    EXPECT_EQ(consumed, second);
    EXPECT_EQ(consumed->targetMovie, "b.mp4");
    EXPECT_EQ(consumed->prevScene, "P");
    EXPECT_FALSE(consumed->skipable);
    EXPECT_TRUE(consumed->useLoadingScreen && consumed->showControlUI && consumed->showRestartAndContinue &&
                consumed->useActionListForNavigation && consumed->hideBackButton);
    EXPECT_EQ(consumed->type, MovieType::FORCED_TEMP_FILE);
    EXPECT_FALSE(MovieConfig::Exists());
    // With nothing pending, consuming gives null.
    EXPECT_EQ(MovieConfig::Consume(), nullptr);
}

// Only 0 and 1 name an engine; 7 and -1 stand for values above and below that range, which log an
// error and select the engine of 0.
TEST(VideoAPIEnforcerTest, StoredEngineIsAppliedAndAnInvalidOneFallsBackToTheFirst) {
    struct Case {
        int stored;
        engine::VideoBackendKind expected;
        bool logsError;
    };
    for (const Case& c :
         {Case{0, engine::VideoBackendKind::ExoPlayer, false}, Case{1, engine::VideoBackendKind::MediaPlayer, false},
          Case{7, engine::VideoBackendKind::ExoPlayer, true}, Case{-1, engine::VideoBackendKind::ExoPlayer, true}}) {
        VideoServices::reset();
        VideoServices::get().settings.AndroidVideoAPI = [&] { return c.stored; };
        vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
        engine::ScriptedVideoPlayer player;
        // The player starts on the engine that is not expected, so a call that does nothing fails.
        // For stored value 1 it starts on ExoPlayer and must end on MediaPlayer.
        player.setBackend(engine::VideoBackendKind::MediaPlayer == c.expected ? engine::VideoBackendKind::ExoPlayer
                                                                              : engine::VideoBackendKind::MediaPlayer);
        VideoAPIEnforcer::EnforceAPI(&player);
        EXPECT_EQ(player.backend(), c.expected) << c.stored;
        EXPECT_EQ(log.has(engine::LogKind::Error, "Invalid AndroidVideoAPI"), c.logsError) << c.stored;
    }
    // A null player must be accepted; getting past this line is the whole check.
    VideoAPIEnforcer::EnforceAPI(nullptr);
    VideoServices::reset();
}

}  // namespace
