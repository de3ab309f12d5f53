// The faces of the player's controls: taps and drags on the screen reach the player, and the
// control bar follows the player's state, its slide and its visibility.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/demo/video_player_controls.h"
#include "engine/backend/null/null_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/slider.h"
#include "src/video/controls/player_slider.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/video/support/video_fixture.h"

namespace {

using enginetest::UiFixture;
using videotest::MovieConfig;
using videotest::MovieType;

constexpr double kDuration = 60;

class PlayerControlsTest : public videotest::VideoFixture {
protected:
    void SetUp() override {
        VideoFixture::SetUp();
        engine::Graphics::of(*world).setDevice(&device);
        engine::Screen::of(*world).reportSize(1280, 720, false);
        video->scriptDefault({.duration = kDuration});
        writeAsset("lesson.mp4");
        onPlayerBuilt = [](videotest::FullscreenPlayer& p) { demo::addVideoPlayerControls(p.world(), p); };
    }
    videotest::FullscreenPlayer& playLesson(bool showControlUI = true) {
        MovieConfig::Create("lesson.mp4", "Interface", "Interface", true, false, showControlUI, false, false,
                            MovieType::NORMAL, false);
        auto& p = openPlayer();
        runner->step(2);
        EXPECT_TRUE(video->isPlaying());
        return p;
    }
    // Active objects only: a hidden face is not found.
    engine::ui::RectTransform* face(const std::string& name) {
        engine::GameObject* object = world->find(name);
        return object ? object->getComponent<engine::ui::RectTransform>() : nullptr;
    }
    engine::Vec2 centreOf(const std::string& name) {
        auto* rect = face(name);
        EXPECT_NE(rect, nullptr) << name;
        return rect ? UiFixture::centre(*rect) : engine::Vec2{};
    }
    // The screen point at a share of a slider face's width.
    engine::Vec2 along(const std::string& name, float share) {
        engine::Rect r = UiFixture::screenRect(*face(name));
        return {r.x + r.width * share, r.y + r.height / 2};
    }
    engine::Input& input() { return engine::Input::of(*world); }
    void press(engine::Vec2 p) {
        input().mouseMove(p);
        input().mouseButton(0, true);
        runner->step();
    }
    void moveTo(engine::Vec2 p) {
        input().mouseMove(p);
        runner->step();
    }
    void release() {
        input().mouseButton(0, false);
        runner->step();
    }
    void tap(engine::Vec2 p) {
        press(p);
        release();
        runner->step();
    }
    int seekCalls() const {
        return static_cast<int>(std::count_if(video->calls().begin(), video->calls().end(),
                                              [](const std::string& c) { return c.rfind("seek ", 0) == 0; }));
    }
    float barY() { return face("ControlBar")->anchoredPosition().y; }

    engine::NullRenderer device;
};

TEST_F(PlayerControlsTest, TransportFacesPauseResumeAndStopThePlayer) {
    auto& p = playLesson();
    EXPECT_EQ(face("PlayFace"), nullptr);
    tap(centreOf("PauseFace"));
    EXPECT_FALSE(video->isPlaying());
    EXPECT_EQ(face("PauseFace"), nullptr);

    tap(centreOf("PlayFace"));
    EXPECT_TRUE(video->isPlaying());
    EXPECT_NE(face("PauseFace"), nullptr);

    tap(centreOf("StopFace"));
    EXPECT_EQ(p.mediaPlayer(), nullptr);
    EXPECT_NE(face("PlayFace"), nullptr);
}

TEST_F(PlayerControlsTest, DraggingTheSeekFaceSeeksOncePerFrameAndResumesOnRelease) {
    auto& p = playLesson();
    runner->runFor(1);
    auto* seek = world->find("SeekFace")->getComponent<engine::ui::Slider>();
    // Not dragged, the face shows the playing position over the video's length.
    EXPECT_FLOAT_EQ(seek->maxValue(), static_cast<float>(kDuration));
    EXPECT_NEAR(seek->value(), video->currentTime(), 0.06);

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
    EXPECT_EQ(seekCalls(), 0);
}

TEST_F(PlayerControlsTest, TheVolumeFaceSetsTheMovieVolume) {
    playLesson();
    auto* volume = world->find("VolumeFace")->getComponent<engine::ui::Slider>();
    EXPECT_FLOAT_EQ(volume->value(), 0.8f);
    tap(along("VolumeFace", 0.25f));
    EXPECT_NEAR(video->volume(), 0.25f, 0.1f);
    EXPECT_FLOAT_EQ(movieVolume, video->volume());
    EXPECT_FLOAT_EQ(volume->value(), video->volume());
}

TEST_F(PlayerControlsTest, TheBarSlidesAwayAfterFourSecondsWithoutInputAndBackOnATap) {
    playLesson();
    const float shown = barY();
    runner->runFor(3.5);
    EXPECT_FLOAT_EQ(barY(), shown);
    runner->runFor(1.5);
    EXPECT_LT(barY(), shown);
    // Fully below the screen's bottom edge.
    EXPECT_LE(UiFixture::screenRect(*face("ControlBar")).y + UiFixture::screenRect(*face("ControlBar")).height, 0);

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
        world->scenes().loadScene("Interface");
        runner->step(2);
    }
}

}  // namespace
