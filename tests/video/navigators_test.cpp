// Both navigators' operations, with and without the chapter playlist.
#include <gtest/gtest.h>

#include <memory>

#include "src/interface/playlist/action_list.h"
#include "src/video/navigation/caiete_video_player_navigator.h"
#include "src/video/navigation/default_video_player_navigator.h"
#include "tests/video/support/video_fixture.h"

namespace {

using namespace videotest;
using VimoUtils::Interface::Events::NavigationTargetType;
using VimoUtils::Interface::InterfacePlayList::ActionList;
using VimoUtils::Interface::InterfacePlayList::ActionSubType;
using VimoUtils::Interface::InterfacePlayList::ActionType;
using VimoUtils::Interface::Video::CaieteVideoPlayerNavigator;
using VimoUtils::Interface::Video::DefaultVideoPlayerNavigator;
using VimoUtils::Interface::Video::VideoPlayerNavigator;

enum class Kind { Default, Caiete };
// The calls a navigator answers; the test turns each value into the method of the same name.
enum class Op { doSkip, goBack, doContinue, doRestart, videoDone };
// P: a playlist step; PP: one with a previous scene; S: a video between scenes; D: the same
// without the loading screen; N: no description at all.
enum class Config { P, PP, S, D, N };

// One row of the table: the navigator, the call, the description and the playlist state going in,
// then the destination and playlist index coming out.
struct NavCase {
    const char* name;
    Kind kind;
    Op op;
    Config config;
    int index;  // the playlist's current entry
    // Given to the game at index 1, so it matters to the rows where that entry is current when the
    // video ends.
    ActionSubType gameSubType;
    const char* expected;
    int indexAfter;
    // False leaves the playlist filled but no chapter selected, which is a different state from an
    // empty playlist.
    bool chapterChosen = true;
};

// Builds the description for a row. Create puts it in the static slot and Consume takes it out at
// once, so nothing is left pending for a player to pick up.
std::shared_ptr<MovieConfig> makeConfig(Config c) {
    auto make = [](std::string target, std::string prev, bool loadingScreen, bool list) {
        MovieConfig::Create("v.mp4", std::move(target), std::move(prev), true, loadingScreen, false, false, list,
                            MovieType::NORMAL, false);
        return MovieConfig::Consume();
    };
    switch (c) {
        case Config::P: return make("", "", true, true);
        case Config::PP: return make("", "cap1game2", true, true);
        case Config::S: return make("Interface_Capitol", "cap1game2", true, false);
        case Config::D: return make("Interface_Capitol", "cap1game2", false, false);
        case Config::N: return nullptr;
    }
    return nullptr;
}

class NavigatorsTest : public VideoFixture, public ::testing::WithParamInterface<NavCase> {
protected:
    // Where the operation went: a navigated load, a direct load, or nowhere.
    std::string outcome() {
        // A navigated load is recognised while still in progress, so this is checked before the
        // runner moves. Stepping first could finish the load and make it look like a direct one.
        if (navigator().isLoading()) {
            auto& param = navigator().currentNavParam;
            bool capitol = param && param->targetType == NavigationTargetType::CAPITOL;
            // The suffix marks a load that also carries a chapter target. Interface_Capitol and
            // Interface_Capitol/CAPITOL are thus different results for the same scene.
            return "navigator:" + navigator().sceneToLoad() + (capitol ? "/CAPITOL" : "");
        }
        runner->step(3);
        // A direct load needs a few steps to take effect. If the active scene is still Start after
        // them, the call went nowhere.
        return activeScene() == "Start" ? "nothing" : "direct:" + activeScene();
    }
};

TEST_P(NavigatorsTest, Operation) {
    const NavCase& c = GetParam();
    // A lesson, a game and a second lesson, so the middle entry has a neighbour on both sides for
    // continue and restart.
    ActionList::AddCapitol({{ActionType::MOVIE, "cap1part1", ActionSubType::PART},
                            {ActionType::GAME, "cap1game1", c.gameSubType},
                            {ActionType::MOVIE, "cap1part2", ActionSubType::PART}});
    ActionList::currentChapterIndex = c.chapterChosen ? 0 : -1;
    ActionList::chapterAt(0)->currentIndex = c.index;
    // Installed before the call, as most rows expect a load that goes through the loading screen.
    installLoadingScreenTemplate();
    auto& object = world->createObject("Navigator");
    VideoPlayerNavigator& nav =
        c.kind == Kind::Default ? static_cast<VideoPlayerNavigator&>(object.addComponent<DefaultVideoPlayerNavigator>())
                                : object.addComponent<CaieteVideoPlayerNavigator>();
    // The navigator is given its description directly, without a video player in the scene.
    nav.config = makeConfig(c.config);

    switch (c.op) {
        case Op::doSkip: nav.doSkip(); break;
        case Op::goBack: nav.goBack(); break;
        case Op::doContinue: nav.doContinue(); break;
        case Op::doRestart: nav.doRestart(); break;
        case Op::videoDone: nav.videoDone(); break;
    }
    EXPECT_EQ(outcome(), c.expected);
    // The index is compared in every row, so a call that loads the right scene but moves the
    // playlist by mistake still fails.
    EXPECT_EQ(ActionList::chapterAt(0)->currentIndex, c.indexAfter);
    // Only the default navigator's direct loads are checked for a log line. The scene has already
    // changed inside outcome(), so activeScene() names the destination here.
    if (c.kind == Kind::Default && std::string(c.expected).rfind("direct:", 0) == 0) {
        EXPECT_TRUE(log.has(engine::LogKind::Log, "Loading " + activeScene() + " "));
    }
}

// A game with the plain NONE subtype holds the playlist after its video; NONE_BLOCKING_OUTRO lets
// it run on.
constexpr auto BLOCKING = ActionSubType::NONE;
constexpr auto NON_BLOCKING = ActionSubType::NONE_BLOCKING_OUTRO;

// Movie entries load the VideoPlayer scene, games the scene of their own name. Skipping at index 0
// therefore moves to 1 and loads cap1game1, while continuing at 1 moves to 2 and loads
// VideoPlayer. Restart steps back from 1 to 0 and stays at 0 when already there. The two
// navigators part on going back and on continue: the Caiete one returns to the menu with a chapter
// target and leaves the index at 1, where the default one goes on to the next entry.
INSTANTIATE_TEST_SUITE_P(
    Table, NavigatorsTest,
    ::testing::Values(
        NavCase{"DefaultSkipAdvancesThePlaylist", Kind::Default, Op::doSkip, Config::P, 0, BLOCKING,
                "navigator:cap1game1", 1},
        NavCase{"DefaultSkipLoadsTheTarget", Kind::Default, Op::doSkip, Config::S, 0, BLOCKING,
                "navigator:Interface_Capitol", 0},
        NavCase{"DefaultSkipWithoutAChapterGoesToTheMenu", Kind::Default, Op::doSkip, Config::P, 0, BLOCKING,
                "navigator:Interface", 0, false},
        NavCase{"DefaultBackLoadsThePreviousScene", Kind::Default, Op::goBack, Config::S, 0, BLOCKING,
                "navigator:cap1game2", 0},
        NavCase{"DefaultBackInThePlaylistOpensTheChapter", Kind::Default, Op::goBack, Config::P, 0, BLOCKING,
                "navigator:Interface_Capitol/CAPITOL", 0},
        NavCase{"DefaultContinueGoesOnPastABlockingOutro", Kind::Default, Op::doContinue, Config::P, 1, BLOCKING,
                "navigator:VideoPlayer", 2},
        NavCase{"DefaultContinueLoadsTheTarget", Kind::Default, Op::doContinue, Config::S, 0, BLOCKING,
                "navigator:Interface_Capitol", 0},
        NavCase{"DefaultRestartRunsTheStepBefore", Kind::Default, Op::doRestart, Config::P, 1, BLOCKING,
                "navigator:VideoPlayer", 0},
        NavCase{"DefaultRestartNeverGoesBelowTheFirstStep", Kind::Default, Op::doRestart, Config::P, 0, BLOCKING,
                "navigator:VideoPlayer", 0},
        NavCase{"DefaultRestartLoadsThePreviousScene", Kind::Default, Op::doRestart, Config::S, 1, BLOCKING,
                "navigator:cap1game2", 1},
        NavCase{"DefaultEndWaitsOnABlockingOutro", Kind::Default, Op::videoDone, Config::P, 1, BLOCKING, "nothing", 1},
        NavCase{"DefaultEndGoesOnAfterANonBlockingOutro", Kind::Default, Op::videoDone, Config::P, 1, NON_BLOCKING,
                "navigator:VideoPlayer", 2},
        NavCase{"DefaultEndOfALessonAdvances", Kind::Default, Op::videoDone, Config::P, 0, BLOCKING,
                "navigator:cap1game1", 1},
        NavCase{"DefaultEndWithoutLoadingScreenLoadsDirectly", Kind::Default, Op::videoDone, Config::D, 0, BLOCKING,
                "direct:Interface_Capitol", 0},
        NavCase{"DefaultEndWithoutDescriptionGoesToTheMenu", Kind::Default, Op::videoDone, Config::N, 0, BLOCKING,
                "direct:Interface", 0},
        NavCase{"CaieteSkipAdvancesThePlaylist", Kind::Caiete, Op::doSkip, Config::P, 0, BLOCKING,
                "navigator:cap1game1", 1},
        NavCase{"CaieteBackInThePlaylistLoadsThePreviousScene", Kind::Caiete, Op::goBack, Config::PP, 0, BLOCKING,
                "navigator:cap1game2/CAPITOL", 0},
        NavCase{"CaieteBackOutsideThePlaylistOpensTheChapter", Kind::Caiete, Op::goBack, Config::S, 0, BLOCKING,
                "navigator:Interface_Capitol/CAPITOL", 0},
        NavCase{"CaieteContinueGoesToTheMenu", Kind::Caiete, Op::doContinue, Config::P, 1, BLOCKING,
                "navigator:Interface/CAPITOL", 1},
        NavCase{"CaieteRestartRunsTheStepBefore", Kind::Caiete, Op::doRestart, Config::P, 1, BLOCKING,
                "navigator:VideoPlayer", 0},
        NavCase{"CaieteEndWaitsOnABlockingOutro", Kind::Caiete, Op::videoDone, Config::P, 1, BLOCKING, "nothing", 1},
        NavCase{"CaieteEndWithoutLoadingScreenLoadsDirectly", Kind::Caiete, Op::videoDone, Config::D, 0, BLOCKING,
                "direct:Interface_Capitol", 0}),
    [](const ::testing::TestParamInfo<NavCase>& info) { return std::string(info.param.name); });

}  // namespace
