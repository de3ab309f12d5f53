// The hiding mouse game in the whole product, headless, as a child plays it: from the first chapter's
// playlist through the game's introduction, room after room, to the end video and the way on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/demo/games/game_table.h"
#include "content/demo/games/mouse/mouse_driver.h"
#include "content/demo/games/mouse/mouse_scene.h"
#include "content/demo/tap.h"
#include "engine/core/game_object.h"
#include "engine/physics/animator.h"
#include "engine/platform/platform_services.h"
#include "src/games/mouse/clickable_object.h"
#include "src/games/mouse/mouse_level.h"
#include "src/games/mouse/mouse_level_controller.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_clip.h"
#include "tests/e2e/support/game_road.h"

namespace {

namespace mouse = demo::games::mouse;

// The demo pack's level of the game.
const mouse::MouseGameLevel& demoLevel(engine::World& world) {
    static const auto level = mouse::readMouseLevelFile(engine::platform::PlatformServices::of(world).folders().assets /
                                                        "levels/cap1game12.json");
    return level;
}

const std::vector<std::string> kRefusals{"nu_e_aici", "mai_cauta", "aici_nu_este"};

struct GamePlayed : e2etest::GameEnd {
    std::vector<std::string> rooms;  // in the order the camera went to them
};

class MouseE2E : public e2etest::GameRoad {
protected:
    bool enter() { return enterFromPlaylist("c1i12", mouse::kMouse.scene); }
    MouseLevelController* game() { return world->findObjectOfType<MouseLevelController>(); }
    int lives() { return game()->lifeHud->currentLifes(); }
    int refusals() const {
        int heard = 0;
        for (const std::string& clip : kRefusals) heard += soundStarts(clip);
        return heard;
    }
    bool waitForQuestion() {
        playWhile(
            mouse::kMouse.scene, [&] { return mouse::waitingForTap(*world); }, {}, 15);
        return mouse::waitingForTap(*world);
    }
    void settle(double seconds = 0.3) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) step();
    }
    std::string askedClip() { return game()->askedSoundClip ? game()->askedSoundClip->Name() : std::string(); }
    GamePlayed finish(mouse::MousePlay slips) {
        GamePlayed record;
        auto* over = playToEnd<MouseLevelController>(
            mouse::kMouse.scene, mouse::mouseDriver(slips), 240, [&](MouseLevelController&) {
                MouseLevel* room = mouse::currentRoom(*world);
                if (room && (record.rooms.empty() || record.rooms.back() != room->gameObject().name()))
                    record.rooms.push_back(room->gameObject().name());
                return true;
            });
        if (over) recordEnd(*over, record);
        record.scenesAfter = leaveEndVideo();
        return record;
    }
};

TEST_F(MouseE2E, TheRightPlaceInEveryRoomWinsAfterTheLastRoom) {
    ASSERT_TRUE(enter());
    EXPECT_EQ(scenes[scenes.size() - 2], "VideoPlayer") << "the introduction came first";
    GamePlayed game = finish({});
    EXPECT_EQ(game.rooms, (std::vector<std::string>{"Dormitor", "Sufragerie", "Curte"}));
    EXPECT_EQ(log.count(engine::LogKind::Log, "Asking for: "), static_cast<int>(demoLevel(*world).rooms.size()));
    EXPECT_EQ(log.count(engine::LogKind::Log, "Good!"), static_cast<int>(demoLevel(*world).rooms.size()));
    EXPECT_EQ(soundStarts("good"), static_cast<int>(demoLevel(*world).rooms.size()));
    // The move after the last room ends the game, and the end silences its sound at once.
    EXPECT_EQ(soundStarts("chit_chit"), static_cast<int>(demoLevel(*world).rooms.size()));
    EXPECT_EQ(refusals(), 0);
    EXPECT_EQ(game.heartsLeft, demoLevel(*world).hearts);
    EXPECT_EQ(game.endVideo, "c1o12g.mp4");
    ASSERT_FALSE(game.scenesAfter.empty());
    EXPECT_EQ(game.scenesAfter.front(), "VideoPlayer");
    EXPECT_GE(game.scenesAfter.size(), 2u) << "continue goes on";
}

// The first room is the very first scene: nothing comes before it to hide, and the rooms after it
// wait hidden until the camera goes there.
TEST_F(MouseE2E, TheFirstRoomOpensAloneAndTheMouseComesOutOfTheRightPlace) {
    ASSERT_TRUE(enter());
    ASSERT_TRUE(waitForQuestion());
    const auto& rooms = game()->mouseLevels;
    EXPECT_TRUE(rooms[0]->gameObject().activeSelf());
    EXPECT_FALSE(rooms[1]->gameObject().activeSelf());
    EXPECT_FALSE(rooms[2]->gameObject().activeSelf());
    EXPECT_EQ(log.count(engine::LogKind::Exception, ""), 0);

    ClickableObject& right = *mouse::askedPlace(*world);
    ASSERT_TRUE(right.mouseAnimator);
    EXPECT_FALSE(right.mouseAnimator->enabled());
    ASSERT_TRUE(mouse::tapPlace(*world, right));
    playWhile(
        mouse::kMouse.scene, [&] { return right.IsAnimated; }, {}, 5);
    EXPECT_TRUE(right.mouseAnimator->enabled()) << "the mouse plays once it is out";
    playWhile(
        mouse::kMouse.scene, [&] { return game()->levelIndex == 1 && mouse::waitingForTap(*world); }, {}, 15);
    EXPECT_FALSE(rooms[0]->gameObject().activeSelf()) << "the room left behind is hidden";
    EXPECT_TRUE(rooms[1]->gameObject().activeSelf());
}

// A wrong place refuses once and then takes no more taps; relisten repeats the question while it is
// open and says nothing between a right answer and the next question.
TEST_F(MouseE2E, TheSameWrongPlaceTwiceCostsOneLifeAndRelistenIsSilentAfterTheRightAnswer) {
    ASSERT_TRUE(enter());
    ASSERT_TRUE(waitForQuestion());
    const std::string question = askedClip();
    ASSERT_FALSE(question.empty());
    settle(3);  // the question is said to its end
    const int asked = soundStarts(question);
    EXPECT_EQ(asked, 1);

    ClickableObject* wrong = mouse::wrongPlaces(*world).front();
    ASSERT_TRUE(mouse::tapPlace(*world, *wrong));
    settle();
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(lives(), demoLevel(*world).hearts - 1);
    settle(2);
    ASSERT_TRUE(mouse::tapPlace(*world, *wrong));
    settle();
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(lives(), demoLevel(*world).hearts - 1);

    // Relisten: the game's task, then the question.
    ASSERT_TRUE(demo::tapObject(*world, "Relisten"));
    EXPECT_TRUE(runner->runUntil([&] { return soundStarts(question) == asked + 1; }, 10));
    settle(3);

    ASSERT_TRUE(mouse::tapPlace(*world, *mouse::askedPlace(*world)));
    settle();
    EXPECT_EQ(soundStarts("good"), 1);
    const int before = soundStarts(question);
    ASSERT_TRUE(demo::tapObject(*world, "Relisten"));
    settle();
    ASSERT_EQ(game()->levelIndex, 0) << "still in the first room";
    EXPECT_EQ(soundStarts(question), before);
    EXPECT_EQ(game()->askedSoundClip, nullptr);

    GamePlayed game = finish({});
    EXPECT_EQ(game.heartsLeft, demoLevel(*world).hearts - 1);
    EXPECT_EQ(game.endVideo, "c1o12g.mp4");
}

TEST_F(MouseE2E, AWrongPlaceInEveryRoomLosesInTheLastRoom) {
    ASSERT_TRUE(enter());
    GamePlayed game = finish({.wrongPlaces = demoLevel(*world).hearts});
    EXPECT_EQ(game.rooms.size(), 3u);
    EXPECT_EQ(game.heartsLeft, 0);
    EXPECT_EQ(game.endVideo, "c1o12b.mp4");
    EXPECT_EQ(log.count(engine::LogKind::Log, "End game bad!"), 1);
    EXPECT_EQ(log.count(engine::LogKind::Log, "Good!"), static_cast<int>(demoLevel(*world).rooms.size()) - 1);
}

}  // namespace
