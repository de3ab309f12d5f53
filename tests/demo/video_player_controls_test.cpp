// The faces of the player's controls: taps and drags on the screen reach the player, and the
// control bar follows the player's state, its slide and its visibility.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/slider.h"
#include "src/video/controls/player_display.h"
#include "src/video/controls/player_slider.h"
#include "tests/demo/support/player_faces_fixture.h"

namespace {

using enginetest::UiFixture;
using videotest::MovieConfig;
using videotest::MovieType;
using VimoUtils::Interface::Video::PlayerDisplay;

// Drives the player through screen input and checks the outcome on the scripted video, the player
// object and the faces. The length set here goes into the video script, so a share of the seek
// face turns into seconds: 0.5 is 30 s. A test starts with playLesson, finds a face by name, taps
// or drags it, and reads the result after the runner has stepped. A hidden face comes back as
// null, which tells the tests which buttons are on show.
constexpr double kDuration = 60;

class PlayerControlsTest : public demotest::PlayerFacesFixture {
protected:
    void SetUp() override {
        PlayerFacesFixture::SetUp();
        video->scriptDefault({.duration = kDuration});
        writeAsset("lesson.mp4");
    }
    // Sets up the movie before opening the player, then steps two frames so that playback is
    // running when a test begins.
    videotest::FullscreenPlayer& playLesson(bool showControlUI = true) {
        MovieConfig::Create("lesson.mp4", "Interface", "Interface", true, false, showControlUI, false, false,
                            MovieType::NORMAL, false);
        auto& p = openPlayer();
        runner->step(2);
        EXPECT_TRUE(video->isPlaying());
        return p;
    }
    // rfind with position 0 matches at the start of the text alone, so this counts the logged
    // calls that begin with "seek ".
    int seekCalls() const {
        return static_cast<int>(std::count_if(video->calls().begin(), video->calls().end(),
                                              [](const std::string& c) { return c.rfind("seek ", 0) == 0; }));
    }
    // Needs the bar to be active; face returns null otherwise.
    float barY() { return face("ControlBar")->anchoredPosition().y; }
};

TEST_F(PlayerControlsTest, TransportFacesPauseResumeStopAndPlayAgain) {
    auto& p = playLesson();
    EXPECT_EQ(face("PlayFace"), nullptr);
    tap(centreOf("PauseFace"));
    EXPECT_FALSE(video->isPlaying());
    EXPECT_EQ(face("PauseFace"), nullptr);

    tap(centreOf("PlayFace"));
    EXPECT_TRUE(video->isPlaying());
    EXPECT_NE(face("PauseFace"), nullptr);

    // Two seconds of play put the position well past 0.5, so the check after the replay can tell a
    // restart from a resume.
    runner->runFor(2);
    tap(centreOf("StopFace"));
    EXPECT_EQ(p.mediaPlayer(), nullptr);
    EXPECT_EQ(p.display->color, PlayerDisplay::BLACK);
    EXPECT_NE(face("PlayFace"), nullptr);

    // Play after Stop opens the video again and shows it from the start.
    tap(centreOf("PlayFace"));
    runner->step(2);
    EXPECT_EQ(p.mediaPlayer(), video.get());
    EXPECT_TRUE(video->isPlaying());
    EXPECT_LT(video->currentTime(), 0.5);
    EXPECT_EQ(p.display->color, PlayerDisplay::WHITE);
    EXPECT_NE(face("PauseFace"), nullptr);
    // One open from playLesson and one from Play after Stop; resuming from pause must not open the
    // file again.
    EXPECT_EQ(std::count(video->calls().begin(), video->calls().end(), "open lesson.mp4 autostart"), 2);
}

TEST_F(PlayerControlsTest, ATapOnTheSeekFaceJumpsThereAndPlaysOn) {
    auto& p = playLesson();
    tap(along("SeekFace", 0.5f));
    ASSERT_FALSE(video->seeksCarriedOut().empty());
    // Half of 60 s is 30, accepted within 3 s, so from 27 to 33.
    EXPECT_NEAR(video->seeksCarriedOut().back(), 0.5 * kDuration, 0.05 * kDuration);
    EXPECT_FALSE(p.seeking);
    EXPECT_TRUE(video->isPlaying());
    runner->runFor(1);
    EXPECT_NEAR(video->currentTime(), 0.5 * kDuration + 1, 0.05 * kDuration);
}

TEST_F(PlayerControlsTest, DraggingTheSeekFaceSeeksOncePerFrameAndResumesOnRelease) {
    auto& p = playLesson();
    runner->runFor(1);
    auto* seek = world->find("SeekFace")->getComponent<engine::ui::Slider>();
    // Not dragged, the face shows the playing position over the video's length.
    EXPECT_FLOAT_EQ(seek->maxValue(), static_cast<float>(kDuration));
    EXPECT_NEAR(seek->value(), video->currentTime(), 0.06);

    // Counted before the press, so the press and the four moves allow five seeks at most. The
    // three still frames must add none.
    const int before = seekCalls();
    press(along("SeekFace", 0.2f));
    EXPECT_TRUE(p.seekBar->selected);
    EXPECT_TRUE(p.seeking);
    for (float share : {0.3f, 0.4f, 0.5f, 0.75f}) moveTo(along("SeekFace", share));
    runner->step(3);  // held still: nothing new is asked for
    EXPECT_FALSE(video->isPlaying());
    EXPECT_LE(seekCalls() - before, 5);
    ASSERT_FALSE(video->seeksCarriedOut().empty());
    EXPECT_NEAR(video->seeksCarriedOut().back(), 0.75 * kDuration, 0.05 * kDuration);

    release();
    EXPECT_FALSE(p.seeking);
    EXPECT_FALSE(p.seekBar->selected);
    EXPECT_TRUE(video->isPlaying());
    runner->runFor(1);
    EXPECT_NEAR(seek->value(), video->currentTime(), 0.06);
}

TEST_F(PlayerControlsTest, PressingOutsideTheSeekFaceDoesNotSeek) {
    auto& p = playLesson();
    press(along("VolumeFace", 0.5f));
    EXPECT_FALSE(p.seekBar->selected);
    EXPECT_FALSE(p.seeking);
    release();
    // Counts from the start of the test, so opening and playing the lesson must not seek either.
    EXPECT_EQ(seekCalls(), 0);
}

TEST_F(PlayerControlsTest, TheVolumeFaceSetsTheMovieVolume) {
    playLesson();
    auto* volume = world->find("VolumeFace")->getComponent<engine::ui::Slider>();
    EXPECT_FLOAT_EQ(volume->value(), 0.8f);
    tap(along("VolumeFace", 0.25f));
    // The tap may land up to 0.1 away from 0.25, but the video, movieVolume and the slider must
    // then agree to float precision.
    EXPECT_NEAR(video->volume(), 0.25f, 0.1f);
    EXPECT_FLOAT_EQ(movieVolume, video->volume());
    EXPECT_FLOAT_EQ(volume->value(), video->volume());
}

TEST_F(PlayerControlsTest, TheBarSlidesAwayAfterFourSecondsWithoutInputAndBackOnATap) {
    playLesson();
    const float shown = barY();
    runner->runFor(3.5);
    EXPECT_FLOAT_EQ(barY(), shown);
    // Five seconds in total: four without input and one left for the slide.
    runner->runFor(1.5);
    EXPECT_LT(barY(), shown);
    // Fully below the screen's bottom edge.
    EXPECT_LE(UiFixture::screenRect(*face("ControlBar")).y + UiFixture::screenRect(*face("ControlBar")).height, 0);

    // The middle of the screen: the tap need not touch the bar, which is out of view.
    tap({640, 360});
    runner->runFor(0.6);
    EXPECT_FLOAT_EQ(barY(), shown);
}

TEST_F(PlayerControlsTest, OnlyVideosThatShowTheControlUiGetTheBar) {
    for (bool showControlUI : {true, false}) {
        SCOPED_TRACE(showControlUI);
        playLesson(showControlUI);
        EXPECT_EQ(face("ControlBar") != nullptr, showControlUI);
        EXPECT_NE(face("BackFace"), nullptr);
        // Leaves the player scene before the next pass, so that the first pass's bar is not found
        // in the second.
        world->scenes().loadScene("Interface");
        runner->step(2);
    }
}

}  // namespace
