/*
 * Checks that a VideoDownloader refuses to run and how its states map to message keys. The refusal
 * appears as a logged exception once frames are stepped, while the keys come from a static call
 * that needs no world.
 */
#include "src/video/download/video_downloader.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/stepped_world_fixture.h"

namespace {

using engine::LogKind;
using VimoUtils::Interface::Android::VideoDownloader;
using State = VideoDownloader::State;

class VideoDownloaderTest : public testsupport::SteppedWorldFixture {};

TEST_F(VideoDownloaderTest, StartingRefusesWithTheDeprecationAndChangesNothing) {
    auto& go = world.createObject("downloader");
    go.addComponent<VideoDownloader>();
    // Two frames with a count of one prove that the refusal is not repeated.
    runner.step();
    runner.step();
    EXPECT_EQ(log.count(LogKind::Exception, "Video download has been deprecated!"), 1);
    EXPECT_TRUE(log.has(LogKind::Exception, "InvalidOperationException"));
    EXPECT_EQ(VideoDownloader::VideoState, State::CEHCK_NOT_RUN);
}

TEST(VideoDownloaderMessageTest, StatesNameTheirMessageKeys) {
    EXPECT_EQ(VideoDownloader::messageKey(State::CEHCK_NOT_RUN), "VIDEO_CEHCK_NOT_RUN");
    EXPECT_EQ(VideoDownloader::messageKey(State::ERROR), "VIDEO_ERROR");
    EXPECT_EQ(VideoDownloader::messageKey(State::COULD_NOT_VERIFY), "VIDEO_COULD_NOT_VERIFY");
    // States without a message give an empty key.
    EXPECT_EQ(VideoDownloader::messageKey(State::FILES_VERIFIED), "");
    EXPECT_EQ(VideoDownloader::messageKey(State::NO_SPACE), "");
}

}  // namespace
