/*
 * Takes lives from the heart display and reads back the count, the hearts' enabled flags, the
 * elements told about the loss, and the log. decreaseLifes drives nearly everything: it lowers the
 * count, hides hearts from the end and calls LostLife on the listed elements. A display is made
 * either by createLifeHUD or by adding LifeHUD to an object, and then it matters whether that
 * object is active, because creation is when the elements are collected. Only the last test runs
 * frames, as the going heart is the one part that takes time.
 */
#include "src/gameutil/life_hud.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "src/gameutil/life_hud_element.h"
#include "tests/support/stepped_world_fixture.h"

namespace {

using engine::LogKind;
using VimoUtils::GameUtil::createLifeHUD;
using VimoUtils::GameUtil::LifeHUD;
using VimoUtils::GameUtil::LifeHUDElement;

// Must match the display's own log text exactly, spelling included.
const char* kBelowZero = "Lives tryed to diip below 0. Bug?";

// Stands in for an element that reacts to a lost life and only counts the calls.
struct CountingElement : LifeHUDElement {
    void LostLife() override { ++lost; }
    int lost = 0;
};

class LifeHUDTest : public testsupport::SteppedWorldFixture {
protected:
    // One flag per heart in list order, so a whole row can be compared in a single check.
    static std::vector<bool> shown(const LifeHUD& hud) {
        std::vector<bool> out;
        for (auto& heart : hud.hearts) out.push_back(heart->enabled());
        return out;
    }
};

// The count and the row of hearts must agree after each loss: 2 leaves the first two hearts, 1 the
// first, 0 none.
TEST_F(LifeHUDTest, HeartsGoFromTheEndAndTheCountFloorsAtZero) {
    LifeHUD& hud = createLifeHUD(world, 3);
    auto& element = world.createObject("spark", &hud.transform()).addComponent<CountingElement>();
    hud.lifeHUDElements.emplace_back(element);  // came after creation, so added by hand
    ASSERT_EQ(hud.currentLifes(), 3);

    EXPECT_EQ(hud.decreaseLifes(), 2);
    EXPECT_EQ(shown(hud), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(hud.decreaseLifes(), 1);
    EXPECT_EQ(shown(hud), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(hud.decreaseLifes(), 0);
    EXPECT_EQ(shown(hud), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(log.has(LogKind::Error, kBelowZero));

    // A heart is switched on again by hand, to show that a loss at zero still brings the row in
    // line with the count.
    hud.hearts[0]->setEnabled(true);
    EXPECT_EQ(hud.decreaseLifes(), 0);
    EXPECT_EQ(log.count(LogKind::Error, kBelowZero), 1);
    EXPECT_FALSE(hud.hearts[0]->enabled());
    // Four calls for three lives: the elements are told of the loss at zero too.
    EXPECT_EQ(element.lost, 4);
}

TEST_F(LifeHUDTest, ElementsAmongTheChildrenAreFoundOnCreation) {
    auto& display = world.createObject("hud");
    // Kept inactive while it is put together, so that creation waits for setActive(true) below and
    // finds both elements, one on a child and one on the display itself.
    display.setActive(false);
    auto& a = world.createObject("a", &display.transform()).addComponent<CountingElement>();
    auto& b = display.addComponent<CountingElement>();
    auto& hud = display.addComponent<LifeHUD>();
    display.setActive(true);
    ASSERT_EQ(hud.lifeHUDElements.size(), 2u);
    hud.decreaseLifes();
    EXPECT_EQ(a.lost, 1);
    EXPECT_EQ(b.lost, 1);
}

TEST_F(LifeHUDTest, ADisplayWithoutHeartsOrBeforeCreationStillCounts) {
    // On an active object creation happens at once, and with no hearts the count is 0. The first
    // loss is therefore already one below zero.
    auto& bare = world.createObject("bare").addComponent<LifeHUD>();
    EXPECT_EQ(bare.decreaseLifes(), 0);
    EXPECT_EQ(log.count(LogKind::Error, kBelowZero), 1);

    // Not yet created: five lives, fewer hearts than that.
    auto& sleeping = world.createObject("sleeping");
    sleeping.setActive(false);
    auto& early = sleeping.addComponent<LifeHUD>();
    early.hearts.emplace_back(world.createObject("h").addComponent<engine::SpriteRenderer>());
    // Before creation the count is the default of five and not the number of hearts, so one loss
    // gives 4, and the single heart stays on because it stands for the first life.
    EXPECT_EQ(early.decreaseLifes(), 4);
    EXPECT_TRUE(early.hearts[0]->enabled());
}

TEST_F(LifeHUDTest, HeartsShowTheSpriteTheyAreGiven) {
    LifeHUD& painted = createLifeHUD(world, 2);
    ASSERT_TRUE(painted.hearts[0]->sprite());
    // Without a picture of their own the hearts share one painted sprite.
    EXPECT_EQ(painted.hearts[0]->sprite(), painted.hearts[1]->sprite());
    EXPECT_EQ(painted.hearts[0]->sprite()->texture()->name(), "heart");
    EXPECT_GT(painted.hearts[1]->transform().position().x, painted.hearts[0]->transform().position().x);

    // A given sprite replaces the painted one, whether it is passed on creation or set later.
    auto picture = engine::Sprite::whole(engine::shapes::circle(64, {1, 0, 0, 1}));
    LifeHUD& given = createLifeHUD(world, 2, picture);
    EXPECT_EQ(given.hearts[1]->sprite(), picture);
    painted.setHeartSprite(picture);
    EXPECT_EQ(painted.hearts[0]->sprite(), picture);
}

// The lost heart is hidden at once (the count is what the game reads), while a copy in its place
// swells and fades for a moment, so the child sees which heart went.
TEST_F(LifeHUDTest, ALostHeartIsSeenGoingInItsPlaceForAMoment) {
    LifeHUD& hud = createLifeHUD(world, 2);
    // Asks for the whole world and not for one display, so other code needs no pointer to the
    // display.
    EXPECT_FALSE(LifeHUD::anyHeartGoing(world));
    hud.decreaseLifes();
    EXPECT_FALSE(hud.hearts[1]->enabled());
    EXPECT_TRUE(hud.heartGoing());
    EXPECT_TRUE(LifeHUD::anyHeartGoing(world));
    // The copy is an object of its own, found by name. It and its renderer are gone after the wait
    // below, so neither pointer may be used there.
    engine::GameObject* going = world.find("HeartGoing");
    ASSERT_NE(going, nullptr);
    auto* look = going->getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(look->sprite(), hud.hearts[1]->sprite());
    EXPECT_EQ(going->transform().position().x, hud.hearts[1]->transform().position().x);
    // Drawn in front of the hidden heart's order, so the row cannot cover it.
    EXPECT_GT(look->sortingOrder(), hud.hearts[1]->sortingOrder());
    runner.step();
    EXPECT_LT(look->color().a, 1.f) << "it fades";
    EXPECT_GT(going->transform().localScale().x, hud.hearts[1]->transform().localScale().x) << "and swells";
    // One frame has already run, so this wait ends safely past the copy's time.
    runner.runFor(LifeHUD::kHeartGoingSeconds);
    EXPECT_FALSE(hud.heartGoing());
    EXPECT_EQ(world.find("HeartGoing"), nullptr);

    // A display not shown (or a life counted without a heart) has nothing to show going.
    hud.gameObject().setActive(false);
    // The life is still counted, but with the display switched off no copy is made, so nothing
    // that waits for a going heart is held up.
    hud.decreaseLifes();
    EXPECT_FALSE(hud.heartGoing());
}

}  // namespace
