// Whole flows through the navigator and its loading screen: the logo into the menu, and a chapter
// playlist whose videos end (or are skipped) and move the playlist on.
#include <gtest/gtest.h>

#include "src/interface/playlist/action_list.h"
#include "tests/video/support/video_fixture.h"

namespace {

using namespace videotest;
using VimoUtils::Interface::InterfacePlayList::ActionList;
using VimoUtils::Interface::InterfacePlayList::ActionSubType;
using VimoUtils::Interface::InterfacePlayList::ActionType;
using VimoUtils::Interface::InterfacePlayList::InterfaceAction;
using Strings = std::vector<std::string>;

// Runs chapters against the real navigator and records each scene that is loaded, so a test can
// compare the exact route and not just where it ended.
class PlaylistFlowTest : public VideoFixture {
protected:
    void SetUp() override {
        VideoFixture::SetUp();
        // The base SetUp has already loaded "Start", so adding the listener after it keeps that
        // scene out of visited. The first entry is then the first move made by the test.
        world->scenes().sceneLoaded.add([this](const std::string& name) { visited.push_back(name); });
        installLoadingScreenTemplate();
    }
    void startChapter(std::vector<InterfaceAction> actions) {
        // The index has to be stored before currentChapter is called on the next line, since that
        // is how the new chapter is found.
        ActionList::currentChapterIndex = ActionList::AddCapitol(std::move(actions));
        ActionList::currentChapter()->ProccessAction(false);
    }
    Strings opens() const {
        Strings out;
        // Other calls are recorded in the same list, so only entries that begin with "open " are
        // kept. They stay in playback order.
        for (const auto& call : video->calls())
            if (call.rfind("open ", 0) == 0) out.push_back(call);
        return out;
    }
    Strings visited;
};

// The chapter starts at action 0, the video. When its 2 s are over the playlist moves to action 1,
// the game, and currentIndex must be 1.
TEST_F(PlaylistFlowTest, ALessonVideoEndsAndThePlaylistOpensTheNextGame) {
    startChapter({{ActionType::MOVIE, "cap1part1", ActionSubType::PART}, {ActionType::GAME, "cap1game1"}});
    ASSERT_TRUE(runner->runUntil([&] { return player() && player()->mediaPlayer(); }, 3));
    EXPECT_TRUE(player()->buttonFrame->activeSelf());
    ASSERT_TRUE(runUntilScene("cap1game1", 6));
    EXPECT_EQ(visited, (Strings{"VideoPlayer", "cap1game1"}));
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, 1);
    EXPECT_EQ(opens(), (Strings{"open cap1part1.mp4 autostart"}));
}

TEST_F(PlaylistFlowTest, ConsecutiveVideosPlayInTheSameSceneBeforeTheGame) {
    startChapter({{ActionType::MOVIE, "cap1part1", ActionSubType::PART},
                  {ActionType::MOVIE, "cap1intro1", ActionSubType::GAME_INTRO},
                  {ActionType::GAME, "cap1game1"}});
    // Waiting for the second open alone is not enough: the player must also hold a media player
    // again before its control bar is checked.
    ASSERT_TRUE(runner->runUntil([&] { return opens().size() == 2 && player()->mediaPlayer(); }, 6));
    // A game introduction has no control bar.
    EXPECT_FALSE(player()->buttonFrame->activeSelf());
    ASSERT_TRUE(runUntilScene("cap1game1", 6));
    // Two videos were opened but "VideoPlayer" appears once, so the second one started without the
    // scene being loaded again.
    EXPECT_EQ(visited, (Strings{"VideoPlayer", "cap1game1"}));
    EXPECT_EQ(opens(), (Strings{"open cap1part1.mp4 autostart", "open cap1intro1.mp4 autostart"}));
}

TEST_F(PlaylistFlowTest, EscapeSkipsASkippableVideoOnceTheMoveHasEnded) {
    startChapter({{ActionType::MOVIE, "cap1part1", ActionSubType::PART}, {ActionType::GAME, "cap1game1"}});
    ASSERT_TRUE(runUntilIdle());
    ASSERT_EQ(activeScene(), "VideoPlayer");
    const double skippedAt = world->time().time;
    engine::InputScript script(*world, kStep);
    script.pressKey(1, engine::KeyCode::Escape);
    ASSERT_TRUE(runUntilScene("cap1game1", 3));
    // Less than 1 s from the key to the game is meant to tell a skip from the 2 s video simply
    // running out.
    EXPECT_LT(world->time().time - skippedAt, 1.0);
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, 1);
}

TEST_F(PlaylistFlowTest, TheLogoPlaysFromATemporaryCopyAndLeadsToTheMainMenu) {
    writeAsset("logo.mp4");
    MovieConfig::Create("logo.mp4", "Interface", "Interface", false, false, false, false, false,
                        MovieType::FORCED_TEMP_FILE, true);
    navigator().LoadLevel("VideoPlayer");
    ASSERT_TRUE(runner->runUntil([&] { return player() && player()->mediaPlayer(); }, 3));
    EXPECT_FALSE(player()->backButton->visible());
    EXPECT_FALSE(player()->skipButton->visible());
    ASSERT_TRUE(runUntilScene("Interface", 6));
    // The path opened is the copy in the data folder and not the asset name, which shows that
    // FORCED_TEMP_FILE went through the temporary-file provider. One run of the logo also leaves
    // its stored retry count at 1.
    EXPECT_EQ(opens(), (Strings{"open " + (data / "vimo_tmp.mp4").string() + " autostart"}));
    EXPECT_EQ(preferences->getInt("LOGO_RETRY_COUNT"), 1);
}

}  // namespace
