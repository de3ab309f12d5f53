// A blocking game's end video as the child meets it: Restart and Continue wait until the loading
// screen has gone and the picture shows, sit below the video's words, are big enough for a finger,
// and the skip keys take the same way on as Continue instead of stranding the child.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_script.h"
#include "src/interface/playlist/action_list.h"
#include "tests/demo/support/player_faces_fixture.h"

namespace {

using enginetest::UiFixture;
using videotest::MovieConfig;
using videotest::MovieType;
using VimoUtils::Interface::InterfacePlayList::ActionList;
using VimoUtils::Interface::InterfacePlayList::ActionSubType;
using VimoUtils::Interface::InterfacePlayList::ActionType;

class EndVideoChoicesTest : public demotest::PlayerFacesFixture {
protected:
    // The chapter is at its game, which has ended: the framework base's end video.
    void showEndVideoOfBlockingGame() {
        for (const char* file : {"c1o1g.mp4", "c1l2.mp4"}) writeAsset(file);
        ActionList::currentChapterIndex = ActionList::AddCapitol(
            {{ActionType::GAME, "cap1game1", ActionSubType::NONE}, {ActionType::MOVIE, "c1l2", ActionSubType::PART}});
        MovieConfig::Create("c1o1g.mp4", "Interface_Capitol", "", true, true, false, true, true, MovieType::NORMAL,
                            false);
        navigateToPlayer();
    }
    bool choicesShown() { return face("ContinueFace") && face("RestartFace"); }
    int chapterIndex() { return ActionList::currentChapter()->currentIndex; }
};

TEST_F(EndVideoChoicesTest, ChoicesWaitForThePictureAndSitBelowTheWordsAtFingerSize) {
    showEndVideoOfBlockingGame();
    bool shownUnderLoadingScreen = false;
    ASSERT_TRUE(runner->runUntil(
        [&] {
            shownUnderLoadingScreen |= navigator().isLoading() && choicesShown();
            return !navigator().isLoading();
        },
        5));
    EXPECT_FALSE(shownUnderLoadingScreen);
    runner->step();
    ASSERT_TRUE(player()->mediaPlayer());
    ASSERT_TRUE(choicesShown());

    // The end videos write their words across the middle fifth of the picture.
    for (const char* name : {"ContinueFace", "RestartFace"}) {
        SCOPED_TRACE(name);
        const engine::Rect r = UiFixture::screenRect(*face(name));
        EXPECT_GE(r.width, 96);
        EXPECT_GE(r.height, 96);
        EXPECT_TRUE(r.y + r.height <= 720 * 0.4f || r.y >= 720 * 0.6f);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.y + r.height, 720);
    }
    const engine::Rect restart = UiFixture::screenRect(*face("RestartFace"));
    const engine::Rect go = UiFixture::screenRect(*face("ContinueFace"));
    EXPECT_LE(restart.x + restart.width, go.x) << "side by side, apart";

    // The video ends and waits; Continue moves the playlist on.
    runner->runFor(3);
    EXPECT_EQ(chapterIndex(), 0);
    tap(centreOf("ContinueFace"));
    EXPECT_EQ(chapterIndex(), 1);
}

TEST_F(EndVideoChoicesTest, SkipKeysOnABlockingEndVideoContinueOnce) {
    for (engine::KeyCode key : {engine::KeyCode::Escape, engine::KeyCode::Return}) {
        SCOPED_TRACE(static_cast<int>(key));
        showEndVideoOfBlockingGame();
        ASSERT_TRUE(runner->runUntil([&] { return !navigator().isLoading() && choicesShown(); }, 5));
        const engine::Vec2 continueAt = centreOf("ContinueFace");
        engine::InputScript script(*world, kStep);
        script.pressKey(1, key);
        runner->step(2);
        EXPECT_EQ(chapterIndex(), 1) << "the key takes the way Continue takes";
        ASSERT_TRUE(runner->runUntil(
            [&] { return player()->config()->targetMovie == "c1l2.mp4" && player()->mediaPlayer(); }, 3));
        // The next step's video has no choices; a late tap where Continue was does nothing more.
        EXPECT_FALSE(choicesShown());
        tap(continueAt);
        EXPECT_EQ(chapterIndex(), 1);
        world->scenes().loadScene("Interface");
        runner->step(2);
    }
}

}  // namespace
