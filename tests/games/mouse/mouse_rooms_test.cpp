// The rooms of the hiding mouse game in its demo scene, played through the screen from different
// start values of the room index: which rooms come, which are hidden behind the camera, and the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/demo/games/game_instruction.h"
#include "content/demo/games/game_table.h"
#include "content/demo/games/mouse/mouse_driver.h"
#include "content/demo/games/mouse/mouse_scene.h"
#include "engine/core/console_log.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "src/games/mouse/mouse_level.h"
#include "src/games/mouse/mouse_level_controller.h"
#include "src/video/movie_config.h"
#include "tests/interface/game/support/game_fixture.h"

namespace {

using VimoUtils::Interface::Video::MovieConfig;
namespace mouse = demo::games::mouse;

// The demo pack's level of the game.
const mouse::MouseGameLevel& demoLevel() {
    // Parsed once and shared by all tests of the file, which change only the scene built from it.
    static const auto level = mouse::readMouseLevelFile(VIMO_DEMO_PACK "/levels/cap1game12.json");
    return level;
}

class MouseRoomsTest : public gametest::GameFixture {
protected:
    // The tests seed a source that is shared by the whole process, so it is dropped again once the
    // scene is gone.
    void TearDown() override {
        GameFixture::TearDown();
        engine::Random::setSource(nullptr);
    }
    MouseLevelController& game() { return *world->findObjectOfType<MouseLevelController>(); }
};

// A start value of the room index and the rooms expected after it, by object name and in order.
struct StartCase {
    int startIndex;
    bool startRoomShown;  // the room at the start value is on the screen before the first move
    std::vector<std::string> played;
};

class MouseStartTest : public MouseRoomsTest, public ::testing::WithParamInterface<StartCase> {};

// The driver plays the whole game while the condition, called again and again, notes each room at
// its first open question.
TEST_P(MouseStartTest, EveryRoomAfterTheStartValueIsPlayedOnceAndTheMoveAfterTheLastWins) {
    const StartCase& c = GetParam();
    engine::Random::seed(5);
    enterScene(mouse::kMouse.scene, [&](engine::World& w) {
        mouse::buildMouseLevel(w, demoLevel());
        auto* controller = w.findObjectOfType<MouseLevelController>(true);
        // The index is set while the scene is built, before the game's first move, which goes to
        // the room after it. With -1 that is the first room; startRoomShown is false there, so -1
        // is never used as a list index.
        controller->levelIndex = c.startIndex;
        if (c.startRoomShown)
            controller->mouseLevels[static_cast<std::size_t>(c.startIndex)]->gameObject().setActive(true);
    });
    const auto driver = mouse::mouseDriver({});
    std::vector<std::string> played;
    std::vector<std::string> shownWhileAsked;  // every active room whenever a new question is open
    ASSERT_TRUE(runner->runUntil(
        [&] {
            MouseLevel* room = mouse::currentRoom(*world);
            // A room is noted only when its name differs from the last one noted, so several
            // questions in one room count once. This needs neighbouring rooms to have different
            // names.
            if (room && mouse::waitingForTap(*world) &&
                (played.empty() || played.back() != room->gameObject().name())) {
                played.push_back(room->gameObject().name());
                // This list gets every active room at the moment one is noted. It equals the
                // played list only if exactly one room was active each time; a start room left on
                // would add its name.
                for (const auto& level : game().mouseLevels)
                    if (level->gameObject().activeSelf()) shownWhileAsked.push_back(level->gameObject().name());
            }
            // The driver acts after the noting, so its tap cannot move the game on before the open
            // question has been seen.
            driver(*world);
            return game().gameIsDead;
        },
        120));
    EXPECT_EQ(played, c.played);
    EXPECT_EQ(shownWhileAsked, c.played) << "only the room asked about is shown";
    EXPECT_EQ(log.count(engine::LogKind::Exception, ""), 0);
    ASSERT_TRUE(MovieConfig::lastInstance);
    EXPECT_EQ(MovieConfig::lastInstance->targetMovie, "c1o12g.mp4");
}

// The room at the start value itself is not played: from 0 the game skips "Dormitor" and plays two
// rooms, from 1 only "Curte" is left.
INSTANTIATE_TEST_SUITE_P(StartValues, MouseStartTest,
                         ::testing::Values(StartCase{-1, false, {"Dormitor", "Sufragerie", "Curte"}},
                                           StartCase{0, true, {"Sufragerie", "Curte"}}, StartCase{1, true, {"Curte"}}));

TEST_F(MouseRoomsTest, ARoomWithoutQuestionsIsRefusedWhenItIsAsked) {
    enterScene(mouse::kMouse.scene, [](engine::World& w) {
        mouse::buildMouseLevel(w, demoLevel());
        // The questions are emptied in the build callback, so the room is already without them
        // when the game starts.
        w.findObjectOfType<MouseLevel>(true)->questions.clear();
    });
    // Nothing is asked until the instruction has been said, so the test waits for that first and
    // then gives the game three frames to reach the question.
    ASSERT_TRUE(runner->runUntil([&] { return demo::games::taskSaid(*world); }, 10));
    runner->step(3);
    EXPECT_TRUE(log.has(engine::LogKind::Exception, "Every question of a mouse level needs its clip!"));
}

}  // namespace
