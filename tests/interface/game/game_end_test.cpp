// How both game bases end a game: once, silently, with the end video named after the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "src/interface/game/debug/debug_build_game_end_state.h"
#include "src/interface/game/main_game_script.h"
#include "src/interface/game/product_main_game_script.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_manager.h"
#include "src/video/movie_config.h"
#include "tests/interface/game/support/game_fixture.h"

namespace {

using namespace VimoUtils::Interface;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::ActionType;
using Video::MovieConfig;
using Video::MovieType;

// Ends games through die() and checks what is left behind: the static MovieConfig that describes
// the end video, the navigation requests and the active scene. The product script and the
// framework script are driven through the same fixture, but differ in how they name the video and
// where they go afterwards. The product game names its own scene as the previous one, while the
// framework game also moves its playlist on. Scenes are registered in SetUp because the tests then
// step the runner to see which one opens.
class GameEndTest : public gametest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        registerScenes({"Interface", "Interface_Capitol", "VideoPlayer"});
    }
    // Makes 8000 * 5 mono samples at 8000 per second, which is five seconds of sound, long enough
    // not to run out by itself before the check.
    static engine::AudioClip tone() {
        engine::PcmBuffer pcm;
        pcm.sampleRate = 8000;
        pcm.channels = 1;
        pcm.samples.assign(8000 * 5, 0.5f);
        return engine::AudioClip("tone", std::move(pcm));
    }
    // Dereferences the last config, so a game must have created one first.
    const MovieConfig& described() const { return *MovieConfig::lastInstance; }
};

TEST_F(GameEndTest, ProductGameNamesItsEndVideoAfterTheGameAndComesBackToItsOwnScene) {
    // State 1 selects the video ending in g and state 0 the one ending in b. The 3 comes from
    // cap2game3, while the chapter part is c1 here even though the scene belongs to cap2; the
    // framework game below yields c2 for the same scene.
    for (const auto& [state, video] : {std::pair{1, "c1o3g.mp4"}, std::pair{0, "c1o3b.mp4"}}) {
        SCOPED_TRACE(video);
        enterScene("cap2game3");
        auto& game = addTo<Scripts::Interface::MainGameScript>("Game");
        game.die(state);
        ASSERT_TRUE(MovieConfig::lastInstance);
        EXPECT_EQ(described().targetMovie, video);
        EXPECT_EQ(described().prevScene, "cap2game3");
        EXPECT_EQ(described().targetScene, "Interface");
        EXPECT_EQ(described().type, MovieType::PACKAGED_ASSETS);
        EXPECT_TRUE(described().showRestartAndContinue);
        EXPECT_TRUE(described().useActionListForNavigation);
        EXPECT_TRUE(described().skipable && described().useLoadingScreen);
        EXPECT_FALSE(described().showControlUI || described().hideBackButton);
        // Holds in both passes, so a request from the first pass must not linger into the second.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0]->targetType, Events::NavigationTargetType::MOVIE);
        EXPECT_EQ(requests[0]->navigationTarget, "");
        EXPECT_TRUE(game.gameIsDead);
        EXPECT_EQ(DebugUtils::DebugBuildGameEndState::lastState, state);
        runner->step();
        EXPECT_EQ(activeScene(), "VideoPlayer");
    }
}

TEST_F(GameEndTest, SecondDieOnlyWarns) {
    enterScene("cap2game3");
    auto& game = addTo<Scripts::Interface::MainGameScript>("Game");
    game.die(1);
    auto first = MovieConfig::lastInstance;
    // The opposite state would select c1o3b.mp4, so an unchanged config and name show that the
    // first ending stands.
    game.die(0);
    EXPECT_EQ(MovieConfig::lastInstance, first);
    EXPECT_EQ(described().targetMovie, "c1o3g.mp4");
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(log.count(engine::LogKind::Warning, "Cannot call die more than 1 time!!!"), 1);
}

TEST_F(GameEndTest, EndingStopsEverySound) {
    enterScene("cap1game2");
    auto manager = VimoUtils::Sound::SoundManager::getInstance();
    const engine::AudioClip clip = tone();
    auto sound = manager->Play(manager->addSound(clip));
    // Confirms the sound is running first; otherwise the check after die() would pass for a sound
    // that never started.
    ASSERT_TRUE(sound && sound->isPlaying());
    addTo<Scripts::Interface::MainGameScript>("Game").die(0);
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(GameEndTest, FrameworkGameNamesItsChapterAndAdvancesThePlaylistWhileTheVideoLoads) {
    playChapter({}, 0);  // chapter 1 stays empty: the game below plays in chapter 2
    // The list starts at index 1, the game entry, so ending the game has to move it to 2.
    auto& list = playChapter({{ActionType::MOVIE, "c1i3", ActionSubType::GAME_INTRO},
                              {ActionType::GAME, "cap2game3"},
                              {ActionType::NONE, ""}},
                             1);
    // With a loading screen the change of scene takes more than one step, hence runUntilIdle below
    // instead of a single step.
    installLoadingScreenTemplate();
    enterScene("cap2game3");
    auto& game = addTo<MainGameScript>("Game");
    game.die(1);
    EXPECT_EQ(described().targetMovie, "c2o3g.mp4");
    EXPECT_EQ(described().targetScene, "Interface_Capitol");
    EXPECT_EQ(described().prevScene, "");
    EXPECT_EQ(described().type, MovieType::NORMAL);
    EXPECT_TRUE(described().showRestartAndContinue && described().useActionListForNavigation);
    // Read before any frame has run: the playlist has already moved on when die() returns, not
    // when the video scene opens.
    EXPECT_EQ(list.currentIndex, 2);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->targetType, Events::NavigationTargetType::MOVIE);
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(activeScene(), "VideoPlayer");
}

// Without a game number no video name can be built. The game logs an error, creates no config and
// still leaves, so the child is not stuck in the scene.
TEST_F(GameEndTest, SceneWithoutGameNumberLeavesWithoutEndVideo) {
    enterScene("Playground");
    addTo<Scripts::Interface::MainGameScript>("Game").die(1);
    EXPECT_FALSE(MovieConfig::lastInstance);
    EXPECT_TRUE(log.has(engine::LogKind::Error, "does not name a game number"));
    runner->step();
    EXPECT_EQ(activeScene(), "Interface");
}

}  // namespace
