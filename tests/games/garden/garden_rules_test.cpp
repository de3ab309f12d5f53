// The garden's rules on the demo scene, stepped headless: how flowers are drawn, a can's flight
// with its pouring, and when taps on cans count.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "content/demo/games/garden/garden_scene.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "src/events/mouse_event_type.h"
#include "src/games/garden/can_holder.h"
#include "src/games/garden/flower.h"
#include "src/games/garden/flower_membership.h"
#include "src/games/garden/garden_flower.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_manager.h"
#include "tests/support/log_capture.h"

namespace {

// The demo pack's level of the game.
const demo::games::garden::GardenLevel& demoLevel() {
    static const auto level = demo::games::garden::readGardenLevelFile(VIMO_DEMO_PACK "/levels/cap1game14.json");
    return level;
}

using VimoUtils::Events::MouseEventType;

// Starts the demo garden with a flower already blinking. A fixed seed makes the draws the same in
// each run.
class GardenRules : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::seed(4);
        VimoUtils::Sound::SoundManager::reset();
        demo::games::garden::buildGardenLevel(world, demoLevel());
        // The first frame starts the scene. The garden and its selected flower are there only
        // afterwards, so the lookups follow it.
        runner.step();
        game = world.findObjectOfType<FlowerMembership>();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->currentGarden);
    }
    void TearDown() override {
        VimoUtils::Sound::SoundManager::reset();
        engine::Random::setSource(nullptr);
    }

    // Asks the garden anew on each call, so after a watering it returns the next flower. A test
    // that needs the earlier one keeps its own reference.
    Flower& blinking() { return *game->currentGarden->SelectedFlower(); }
    CanHolder& canOf(const std::string& owner, bool theirs) {
        // Comparing the match with the flag serves both uses: true finds the owner's can, false
        // the first can of anybody else.
        for (auto& can : game->cans)
            if ((can->charName == owner) == theirs) return *can;
        throw std::logic_error("no such can");
    }
    // Goes straight to the game's handler without the screen, so the game's own rules alone decide
    // whether the tap counts.
    void tap(CanHolder& can) { game->OnCanClick(&can, MouseEventType::CLICK); }

    engine::World world;
    // The runner is built on the world, so the world has to be declared before it.
    engine::HeadlessRunner runner{world};
    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
    FlowerMembership* game = nullptr;
};

TEST_F(GardenRules, SectionsTakeTurnsAndEachShowsAllItsFlowersBeforeRepeating) {
    GardenFlower& garden = *game->currentGarden;
    const int sections = static_cast<int>(garden.gardenFlowersArray.size());
    std::map<const Flower*, int> sectionOf;
    // Notes the section of each flower by address, as a drawn flower is known only by its pointer.
    for (int s = 0; s < sections; ++s)
        for (auto& flower : garden.gardenFlowersArray[static_cast<std::size_t>(s)]) sectionOf[flower.get()] = s;

    std::vector<const Flower*> drawn{garden.SelectedFlower()};
    // Set-up has already drawn the first flower, so the count starts at 1: three sections would
    // need five more blinks for two rounds. Each section needs at least two flowers for the draws
    // to be all different.
    for (int i = 1; i < sections * 2; ++i) {
        garden.BlinkRandomFlower();
        drawn.push_back(garden.SelectedFlower());
    }
    // Every round of blinks visits each section once; two rounds show every flower once.
    for (int round = 0; round < 2; ++round) {
        std::set<int> visited;
        // A round is a run of consecutive draws: with three sections, round 1 reads draws 3, 4 and
        // 5. The set merges repeats, so a section visited twice makes it too small.
        for (int i = 0; i < sections; ++i)
            visited.insert(sectionOf[drawn[static_cast<std::size_t>(round * sections + i)]]);
        EXPECT_EQ(static_cast<int>(visited.size()), sections) << "round " << round;
    }
    EXPECT_EQ(std::set<const Flower*>(drawn.begin(), drawn.end()).size(), drawn.size());
    int blinkingNow = 0;
    for (auto& [flower, section] : sectionOf) blinkingNow += flower->blinking() ? 1 : 0;
    EXPECT_GE(blinkingNow, 1);
}

TEST_F(GardenRules, TheRightCanFliesPoursAndComesHomeThenTheNextFlowerBlinks) {
    Flower& flower = blinking();
    CanHolder& can = canOf(flower.membershipName, true);
    // Copied before the tap, since the can's transform moves during the flight.
    const engine::Vec3 home = can.transform().localPosition();
    EXPECT_TRUE(can.isReseted()) << "its home is where the scene put it";
    ASSERT_TRUE(flower.blinking());

    tap(can);
    EXPECT_FALSE(flower.blinking()) << "watered flowers stop blinking";
    EXPECT_TRUE(game->inTransition());
    // Long enough for the flight and the tilt, with 0.2 s to spare, yet before the can turns back.
    runner.runFor(can.moveDuration + CanHolder::kTiltSeconds + 0.2);
    EXPECT_NEAR(can.transform().localRotationZ(), can.rotation, 0.01f) << "tilted";
    EXPECT_TRUE(can.water->activeSelf()) << "pouring";
    EXPECT_NEAR(can.transform().localScale().x, can.scaleTo, 0.01f);
    // The can stops offset_X to the left of the flower, not on top of it.
    EXPECT_NEAR(can.transform().localPosition().x, flower.transform().localPosition().x - can.offset_X, 0.01f);

    // The transition lasts until the can is home, so its place, tilt, scale and water can be
    // checked as soon as it ends.
    ASSERT_TRUE(runner.runUntil([&] { return !game->inTransition(); }, 10));
    EXPECT_NEAR(can.transform().localPosition().x, home.x, 1e-4f);
    EXPECT_NEAR(can.transform().localPosition().y, home.y, 1e-4f);
    EXPECT_NEAR(can.transform().localRotationZ(), 0, 0.01f);
    EXPECT_NEAR(can.transform().localScale().x, 1, 0.01f);
    EXPECT_FALSE(can.water->activeSelf());
    EXPECT_EQ(game->currentGarden->asked, 1);
    EXPECT_NE(&blinking(), &flower);
    EXPECT_TRUE(blinking().blinking());
}

TEST_F(GardenRules, WrongCansCostALifeEachButTheSameOneTwiceInARowOnlyOnce) {
    const std::string owner = blinking().membershipName;
    CanHolder* wrong[2] = {nullptr, nullptr};
    // The conditional chooses the slot to assign: the first wrong can fills slot 0 and any later
    // one goes to slot 1, so the two are different cans.
    for (auto& can : game->cans)
        if (can->charName != owner) (wrong[0] ? wrong[1] : wrong[0]) = can.get();
    tap(*wrong[0]);
    // The same can again costs nothing. Once the other can has come between, the first one counts
    // anew, so the four taps take one, none, one and one life.
    tap(*wrong[0]);
    EXPECT_EQ(game->lifeHud->currentLifes(), demoLevel().hearts - 1);
    tap(*wrong[1]);
    EXPECT_EQ(game->lifeHud->currentLifes(), demoLevel().hearts - 2);
    tap(*wrong[0]);
    EXPECT_EQ(game->lifeHud->currentLifes(), demoLevel().hearts - 3);
    EXPECT_TRUE(game->gameIsDead);
    EXPECT_EQ(log.count(engine::LogKind::Log, "END GAME BAD!"), 1);
}

}  // namespace
