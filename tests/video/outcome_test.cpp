// What ends a video (ready, finished, error, time-out, the buttons and keys) and what follows.
#include <gtest/gtest.h>

#include "engine/input/input_source.h"
#include "src/interface/navigation/scene_init_monitor.h"
#include "src/video/controls/player_display.h"
#include "src/video/controls/player_slider.h"
#include "tests/video/support/recording_navigator.h"
#include "tests/video/support/video_fixture.h"

namespace {

using namespace videotest;
using engine::KeyCode;
using engine::LogKind;
using VimoUtils::Events::MouseEventType;
using VimoUtils::Interface::Video::PlayerDisplay;
using Strings = std::vector<std::string>;

// Tests that call recordNavigation see which operation the player asks for while the player scene
// stays loaded. The others keep the real navigator and check which scene becomes active.
class OutcomeTest : public VideoFixture {
protected:
    // The player reports to a recording navigator instead of moving on.
    void recordNavigation() {
        // The hook runs while the VideoPlayer scene is being built, so it has to be set before
        // openPlayer or navigateToPlayer. Until then recorder is null. Afterwards it points at a
        // component of the player scene and must not be used once that scene is gone.
        onPlayerBuilt = [this](FullscreenPlayer& p) { recorder = &p.gameObject().addComponent<RecordingNavigator>(); };
    }
    // Down on the next frame, up on the one after.
    void pressKey(KeyCode key) {
        // Frames in a script count from its creation, so each call can use frame 1 again. The
        // second step is needed for the release; without it the key would still be down when the
        // next check runs.
        engine::InputScript script(*world, kStep);
        script.pressKey(1, key);
        runner->step(2);
    }
    RecordingNavigator* recorder = nullptr;
};

// The expected numbers come from the fixture: the default script lasts 2.0 s, which becomes the
// end of the seek bar, and movieVolume starts at 0.8.
TEST_F(OutcomeTest, ReadyShowsThePictureAndPlaysAtTheMovieVolume) {
    describe("clip.mp4");
    FullscreenPlayer& p = openPlayer();
    runner->step(2);
    ASSERT_EQ(p.mediaPlayer(), video.get());
    EXPECT_TRUE(video->isPlaying());
    EXPECT_FLOAT_EQ(p.seekBar->maxValue(), 2.0f);
    EXPECT_FLOAT_EQ(video->volume(), 0.8f);
    EXPECT_EQ(p.display->color, PlayerDisplay::WHITE);
    EXPECT_TRUE(p.buttonFrame->activeSelf());
    EXPECT_TRUE(p.pauseButton->visible());
    EXPECT_FALSE(p.playButton->visible());
    EXPECT_TRUE(p.backButton->visible() && p.skipButton->visible());
    EXPECT_FALSE(p.continueButton->visible() || p.restartButton->visible());
    EXPECT_EQ(video->backend(), engine::VideoBackendKind::ExoPlayer);
}

TEST_F(OutcomeTest, TheEndOfTheVideoLoadsItsTarget) {
    describe("clip.mp4", "Interface_Capitol");
    openPlayer();
    // The scripted video lasts 2 s, so after 1.5 s the player must still be there. The 2 s allowed
    // below cover the remaining playback and the scene change.
    runner->runFor(1.5);
    EXPECT_EQ(activeScene(), "VideoPlayer");
    EXPECT_TRUE(runUntilScene("Interface_Capitol", 2));
}

// An empty target and one of blanks both fall back to "Interface", while a real target is kept
// even though playback failed. The last row opens normally and breaks at 0.5 s of 2 s, so it
// covers a failure after playback has begun, not just on opening.
TEST_F(OutcomeTest, PlaybackErrorsLoadTheTargetOrTheMainMenu) {
    struct Case {
        const char* target;
        engine::ScriptedVideo script;
        const char* expectedScene;
        const char* expectedLog;
    };
    for (const Case& c :
         {Case{"", {.failOnOpen = true}, "Interface", "Error playing video:LOAD_FAILED"},
          Case{"  ", {.failOnOpen = true}, "Interface", "Error playing video:LOAD_FAILED"},
          Case{"cap1game1", {.duration = 2, .decodeErrorAt = 0.5}, "cap1game1", "Error playing video:DECODE_FAILED"}}) {
        // The rows share one world, and each ends in its expected scene. Going back to "Start"
        // gives the next row the same starting point.
        world->scenes().loadScene("Start");
        runner->step();
        // The script has to be in place before openPlayer, because the load that follows opens the
        // file.
        video->script("bad.mp4", c.script);
        describe("bad.mp4", c.target);
        openPlayer();
        EXPECT_TRUE(runUntilScene(c.expectedScene, 3)) << c.target;
        EXPECT_TRUE(log.has(LogKind::Error, c.expectedLog)) << c.target;
    }
}

// Opening fails while the navigator is still busy with the move into the player. Asking for the
// next scene at that moment would log the "is already loading" warning, so the player has to keep
// the outcome until the navigator is idle and then go to the target.
TEST_F(OutcomeTest, AnErrorDuringTheMoveIntoThePlayerWaitsForTheNavigatorAndIsNotLost) {
    video->script("bad.mp4", {.failOnOpen = true});
    MovieConfig::Create("bad.mp4", "cap1game1", "", true, true, false, false, false, MovieType::NORMAL, false);
    navigateToPlayer();
    EXPECT_TRUE(runUntilScene("cap1game1", 5));
    EXPECT_FALSE(log.has(LogKind::Warning, "is already loading"));
}

// No MovieConfig is created before the move, so the player finds nothing to play. The count of
// exactly one error, and no warning about a load in progress, show that the missing description is
// handled a single time and not again on later frames.
TEST_F(OutcomeTest, WithoutADescriptionTheMainMenuFollowsOnce) {
    navigateToPlayer();
    ASSERT_TRUE(runner->runUntil([&] { return player() != nullptr; }, 2));
    EXPECT_TRUE(runUntilScene("Interface", 5));
    EXPECT_EQ(log.count(LogKind::Error, "No MovieConfig was found, it was either already consumed, or never created!"),
              1);
    EXPECT_FALSE(log.has(LogKind::Warning, "is already loading"));
}

TEST_F(OutcomeTest, ASceneThatNeverGetsReadyTimesOutAfterTenSecondsAndMovesOn) {
    writeAsset("slow.mp4");
    // This must be set before the player asks for its temporary file, since the provider looks at
    // hold once per request. The extraction then never reports done, and the video is never
    // opened.
    tempFiles->hold = true;
    MovieConfig::Create("slow.mp4", "cap1game1", "", true, true, false, false, false, MovieType::FORCED_TEMP_FILE,
                        false);
    navigateToPlayer();
    // The 9.5 s run from the navigation request, so the ten-second limit cannot have passed yet,
    // however long the loading screen took before the monitor began to count. The further 5 s
    // below leave room for that delay and for the scene change.
    runner->runFor(9.5);
    EXPECT_EQ(activeScene(), "VideoPlayer");
    EXPECT_FALSE(log.has(LogKind::Error, "SceneInitMonitor timed out!"));
    EXPECT_TRUE(runUntilScene("cap1game1", 5));
    EXPECT_TRUE(log.has(LogKind::Error, "SceneInitMonitor timed out!"));
    EXPECT_FALSE(opened());
}

TEST_F(OutcomeTest, OnlyOneNavigationActionIsTakenPerVideo) {
    // The pointer is still null here. Binding a reference to it, and not copying it, lets nav show
    // the component once openPlayer has built the scene.
    RecordingNavigator*& nav = recorder;
    recordNavigation();
    describe("clip.mp4");
    FullscreenPlayer& p = openPlayer();
    runner->step(2);
    ASSERT_NE(nav, nullptr);
    // The first click uses up the one action. The second click, the back button and Return arrive
    // afterwards and must leave no entry in the list.
    p.skipButton->click();
    p.skipButton->click();
    p.goBack(&p.backButton->gameObject(), MouseEventType::CLICK);
    pressKey(KeyCode::Return);
    EXPECT_EQ(nav->calls, (Strings{"doSkip"}));
    // Escape still ends a skippable video after a click.
    pressKey(KeyCode::Escape);
    EXPECT_EQ(nav->calls, (Strings{"doSkip", "videoDone"}));
}

TEST_F(OutcomeTest, PointerHandlersActOnClicksOnlyAndBackWaitsForAnIdleNavigator) {
    recordNavigation();
    describe("clip.mp4");
    FullscreenPlayer& p = openPlayer();
    runner->step(2);
    // Both handlers get an event type other than CLICK, so neither may act. The null sender shows
    // that they do not need the object that was clicked.
    p.doSkip(nullptr, MouseEventType::DOWN);
    p.goBack(nullptr, MouseEventType::DOUBLE_CLICK);
    EXPECT_TRUE(recorder->calls.empty());
    installLoadingScreenTemplate();
    // This starts a real load, and no frame is run before the clicks, so the navigator is still
    // busy when they arrive. canClick must stay true: a click refused for this reason must not use
    // up the one action allowed per video.
    ASSERT_TRUE(navigator().LoadLevel("cap1game2"));
    p.backButton->click();
    p.skipButton->click();
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_TRUE(p.canClick);
}

// This description shows continue and restart where the one from describe shows back and skip.
// Continue is clicked first and takes the latch, so the restart click after it is not recorded.
TEST_F(OutcomeTest, RestartAndContinueReplaceBackAndSkipAndShareTheLatch) {
    recordNavigation();
    MovieConfig::Create("outro.mp4", "Interface_Capitol", "", true, false, false, true, true, MovieType::NORMAL, false);
    FullscreenPlayer& p = openPlayer();
    runner->step(2);
    EXPECT_FALSE(p.backButton->visible() || p.skipButton->visible());
    EXPECT_TRUE(p.continueButton->visible() && p.restartButton->visible());
    p.continueButton->click();
    p.restartButton->click();
    EXPECT_EQ(recorder->calls, (Strings{"doContinue"}));
}

TEST_F(OutcomeTest, AnEndVideoThatNeverShowsStillOffersItsChoices) {
    recordNavigation();
    // This is set before the scene is built, and the player then reports videoDone without opening
    // the video. The flag is static and would reach later tests if the fixture did not reset it.
    FullscreenPlayer::VideoPlayerRepeatedFail = true;
    MovieConfig::Create("outro.mp4", "Interface_Capitol", "", true, false, false, true, true, MovieType::NORMAL, false);
    FullscreenPlayer& p = openPlayer();
    runner->step();
    EXPECT_FALSE(opened());
    EXPECT_EQ(recorder->calls, (Strings{"videoDone"}));
    ASSERT_TRUE(p.continueButton->visible() && p.restartButton->visible());
    // The player's own videoDone must not take the latch that guards the buttons, or this click
    // would be lost and the user would be left on the end screen without a choice.
    p.continueButton->click();
    EXPECT_EQ(recorder->calls, (Strings{"videoDone", "doContinue"}));
}

TEST_F(OutcomeTest, KeysWaitForTheMoveIntoThePlayerAndRespectSkipable) {
    recordNavigation();
    MovieConfig::Create("clip.mp4", "Interface", "", true, true, false, false, false, MovieType::NORMAL, false);
    navigateToPlayer();
    // Stops at the moment when the media player exists but the loading screen is still up. The
    // isLoading check below makes sure the keys really are pressed during the move.
    ASSERT_TRUE(runner->runUntil([&] { return player() && player()->mediaPlayer(); }, 3));
    ASSERT_TRUE(navigator().isLoading());
    pressKey(KeyCode::Escape);
    pressKey(KeyCode::Return);
    EXPECT_TRUE(recorder->calls.empty());
    ASSERT_TRUE(runUntilIdle());
    pressKey(KeyCode::Return);
    EXPECT_EQ(recorder->calls, (Strings{"videoDone"}));
    // A video that may not be skipped ignores both keys.
    player()->config()->skipable = false;
    // The flag was changed in the middle of playback and no scene was reloaded, so the player has
    // to look at it when the key arrives.
    pressKey(KeyCode::Escape);
    EXPECT_EQ(recorder->calls, (Strings{"videoDone"}));
}

TEST_F(OutcomeTest, TransportButtonsFollowPlaybackOnlyWhileTheBarIsShown) {
    describe("clip.mp4");
    FullscreenPlayer& p = openPlayer();
    runner->step(2);
    p.Pause();
    EXPECT_FALSE(video->isPlaying());
    EXPECT_TRUE(p.playButton->visible());
    EXPECT_FALSE(p.pauseButton->visible());
    p.Play();
    EXPECT_TRUE(video->isPlaying());
    EXPECT_TRUE(p.pauseButton->visible());

    // With the bar hidden, Pause must leave the buttons as they are: the pause button stays
    // visible although playback has stopped. Showing the bar again brings them in line with the
    // current state, which here means the play button.
    p.SetControlUIVisibility(false);
    p.Pause();
    EXPECT_TRUE(p.pauseButton->visible());
    EXPECT_FALSE(p.playButton->visible());
    p.SetControlUIVisibility(true);
    EXPECT_TRUE(p.playButton->visible());
    EXPECT_FALSE(p.pauseButton->visible());

    // Stop unloads; Play then loads the description again.
    p.Stop();
    EXPECT_EQ(p.mediaPlayer(), nullptr);
    EXPECT_EQ(p.display->color, PlayerDisplay::BLACK);
    EXPECT_FLOAT_EQ(p.seekBar->maxValue(), 0.0f);
    // There is no media player at this point, so Pause has to cope with its absence and must not
    // keep the following Play from loading the video.
    p.Pause();
    p.Play();
    runner->step(3);
    EXPECT_TRUE(video->isPlaying());
}

TEST_F(OutcomeTest, DraggingTheSeekBarPausesSeeksOnceAndResumesOnRelease) {
    describe("clip.mp4");
    FullscreenPlayer& p = openPlayer();
    runner->step(3);
    EXPECT_GT(p.seekBar->value(), 0.0f);
    // The test marks the bar as selected by hand, as no pointer position is simulated. The
    // scripted mouse button then starts and ends the drag.
    p.seekBar->selected = true;
    engine::InputScript script(*world, kStep);
    // The button goes down on frame 1 and up on frame 6. One step starts the drag, three more
    // reach frame 4 with the button still held, and the last two reach frame 6, where the release
    // resumes playback.
    script.at(1, [](engine::InputSource& s) { s.mouseButton(0, true); });
    script.at(6, [](engine::InputSource& s) { s.mouseButton(0, false); });
    runner->step();
    EXPECT_TRUE(p.seeking);
    EXPECT_TRUE(log.has(LogKind::Log, "should start seeking!"));
    p.seekBar->setValue(1.5f);
    runner->step(3);
    EXPECT_FALSE(video->isPlaying());
    EXPECT_EQ(video->seeksCarriedOut(), (std::vector<double>{1.5}));
    // The bar stays at 1.5 for several frames of the drag, but the player may be told to seek once
    // for that value and not again on every frame.
    EXPECT_EQ(std::count(video->calls().begin(), video->calls().end(), "seek 1.5"), 1);
    runner->step(2);
    EXPECT_FALSE(p.seeking);
    EXPECT_TRUE(log.has(LogKind::Log, "should stop seeking!"));
    EXPECT_TRUE(video->isPlaying());
}

TEST_F(OutcomeTest, TheVolumeSliderWritesTheSettingAndThePlayer) {
    describe("clip.mp4");
    FullscreenPlayer& p = openPlayer();
    runner->step(2);
    EXPECT_FLOAT_EQ(p.volumeSlider->value(), 0.8f);
    // No frame is run after this line, so the change has to reach both the stored setting and the
    // running player within the call itself.
    p.volumeSlider->setValue(0.3f);
    EXPECT_FLOAT_EQ(movieVolume, 0.3f);
    EXPECT_FLOAT_EQ(video->volume(), 0.3f);
}

}  // namespace
