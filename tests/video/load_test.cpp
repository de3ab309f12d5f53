// How a described file is opened: in place, or copied to a temporary file first.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "src/interface/navigation/scene_init_monitor.h"
#include "tests/video/support/video_fixture.h"

namespace {

using namespace videotest;
using engine::LogKind;
namespace fs = std::filesystem;

// Looks for an exact match among the calls the scripted player recorded, so path and autostart
// flag both have to agree.
bool hasCall(const engine::ScriptedVideoPlayer& video, const std::string& call) {
    const auto& calls = video.calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// One combination of the load mode setting and the movie's type, with whether the file is expected
// to be copied out first.
struct LoadCase {
    int loadMode;  // 0: in place, 1: from the file system
    MovieType type;
    bool extracts;
};

class LoadMatrixTest : public VideoFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadMatrixTest, OpensInPlaceOrFromATemporaryCopy) {
    const LoadCase& c = GetParam();
    loadMode = c.loadMode;
    writeAsset("clip.mp4");
    describe("clip.mp4", "Interface", c.type);
    FullscreenPlayer& p = openPlayer();
    runner->step(2);

    // The copy has a fixed base name and takes over the extension of the source: clip.mp4 becomes
    // vimo_tmp.mp4, and an mkv becomes vimo_tmp.mkv.
    const fs::path copy = data / "vimo_tmp.mp4";
    EXPECT_EQ(tempFiles->requests.size(), c.extracts ? 1u : 0u);
    EXPECT_TRUE(hasCall(*video, c.extracts ? "open " + copy.string() + " autostart" : "open clip.mp4 autostart"));
    ASSERT_NE(p.mediaPlayer(), nullptr);
    EXPECT_TRUE(p.sceneInitMonitor()->IsInitDone());

    // Unloading deletes the copies only in the mode that always uses them.
    p.Stop();
    EXPECT_EQ(p.mediaPlayer(), nullptr);
    ASSERT_FALSE(tempFiles->cleanCalls.empty());
    EXPECT_EQ(tempFiles->cleanCalls.back(), c.loadMode == 1);
    // In mode 0 a copy is made for FORCED_TEMP_FILE alone, and it is still there after Stop. In
    // mode 1 the copy is gone, and for the other types in mode 0 there was none.
    EXPECT_EQ(fs::exists(copy), c.extracts && c.loadMode == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Matrix, LoadMatrixTest,
    ::testing::Values(LoadCase{0, MovieType::NORMAL, false}, LoadCase{0, MovieType::PACKAGED_ASSETS, false},
                      LoadCase{0, MovieType::FORCED_TEMP_FILE, true}, LoadCase{1, MovieType::NORMAL, true},
                      LoadCase{1, MovieType::PACKAGED_ASSETS, true}, LoadCase{1, MovieType::FORCED_TEMP_FILE, true}));

class LoadTest : public VideoFixture {};

TEST_F(LoadTest, FailedExtractionPlaysTheFileInPlace) {
    loadMode = 1;
    // No asset of this name is written, so the copy that mode 1 asks for has to fail. The player
    // logs that and falls back to the original name.
    describe("missing.mp4");
    FullscreenPlayer& p = openPlayer();
    runner->step(2);
    EXPECT_TRUE(log.has(LogKind::Error, "Loading the video missing.mp4 from the packaged assets failed"));
    EXPECT_TRUE(hasCall(*video, "open missing.mp4 autostart"));
    EXPECT_NE(p.mediaPlayer(), nullptr);
}

TEST_F(LoadTest, ANewerLoadSupersedesAPendingCopy) {
    writeAsset("a.mp4");
    writeAsset("b.mkv");
    // Held requests finish when the test releases them, which lets it choose the order in which
    // copies complete.
    tempFiles->hold = true;
    describe("a.mp4", "Interface", MovieType::FORCED_TEMP_FILE);
    FullscreenPlayer& p = openPlayer();
    ASSERT_EQ(tempFiles->requests.size(), 1u);
    // The scene is not ready while its file is still being copied.
    EXPECT_FALSE(p.sceneInitMonitor()->IsInitDone());

    describe("b.mkv", "Interface", MovieType::FORCED_TEMP_FILE);
    // Reading the configuration again picks up the newer description and starts a second copy
    // while the first is still pending.
    p.GetConfig();
    ASSERT_EQ(tempFiles->requests.size(), 2u);
    // The outdated copy finishes first and must not open anything. The different extensions let
    // the checks below tell which of the two files was opened.
    tempFiles->release(0);
    runner->step(3);
    EXPECT_FALSE(opened());

    tempFiles->release(1);
    runner->step(3);
    EXPECT_TRUE(hasCall(*video, "open " + (data / "vimo_tmp.mkv").string() + " autostart"));
    EXPECT_FALSE(hasCall(*video, "open " + (data / "vimo_tmp.mp4").string() + " autostart"));
    EXPECT_EQ(p.config()->targetMovie, "b.mkv");
}

TEST_F(LoadTest, ACopyFinishingAfterTheSceneEndedDoesNothing) {
    writeAsset("a.mp4");
    tempFiles->hold = true;
    describe("a.mp4", "Interface", MovieType::FORCED_TEMP_FILE);
    openPlayer();
    // Loading another scene destroys the player while its copy is still pending, so the completion
    // below arrives with no player left to receive it.
    world->scenes().loadScene("Interface");
    runner->step();
    EXPECT_EQ(player(), nullptr);
    tempFiles->release(0);
    runner->step(3);
    EXPECT_FALSE(opened());
    // The scene's end deletes the copies, whatever the mode.
    EXPECT_EQ(tempFiles->cleanCalls.back(), true);
}

}  // namespace
