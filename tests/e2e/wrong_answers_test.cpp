// A wrong answer is seen where the child tapped: the thing shakes and a red cross shows over it for a
// moment, in every game whose wrong taps showed nothing but a heart going. And the last heart is seen
// going before the end video covers the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/demo/games/garden/garden_driver.h"
#include "content/demo/games/kitchen/kitchen_driver.h"
#include "content/demo/games/letters/letter_choose_driver.h"
#include "content/demo/games/letters/letter_sort_driver.h"
#include "content/demo/games/mouse/mouse_driver.h"
#include "content/demo/games/vowels/vowels_driver.h"
#include "content/demo/tap.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/garden/can_holder.h"
#include "src/games/letters/a_letter_element.h"
#include "src/games/mouse/clickable_object.h"
#include "src/games/vowels/vowels_wand_event_listener.h"
#include "src/gameutil/life_hud.h"
#include "src/interface/game/game_end_base.h"
#include "src/interface/navigation/navigator.h"
#include "src/visual/wrong_mark.h"
#include "tests/e2e/support/game_road.h"

namespace {

using VimoUtils::GameUtil::LifeHUD;
using VimoUtils::Interface::GameEndBase;
using VimoUtils::Visual::WrongMark;
using Driver = std::function<void(engine::World&)>;

// Taps a wand that does not count the word's vowels, once the wands are up, a second apart.
Driver wrongWands() {
    // The counter lives in the closure, so each driver keeps its own. Calls 1 to 59 do nothing and
    // the 60th looks for a wand. Only a tap sets the counter back to 0; until one is made, every
    // later call looks again, so the tap comes as soon as a wrong wand is active.
    return [frames = 0](engine::World& world) mutable {
        if (++frames < 60) return;
        const auto vowels = demo::games::vowels::vowelsOfShownWord(world);
        // Without a shown word there is no right count to avoid, so no wand can be called wrong
        // yet.
        if (!vowels) return;
        for (VowelsWandEventListener* wand : world.findObjectsOfType<VowelsWandEventListener>())
            if (wand->Active && wand->wandNumber != *vowels) {
                demo::games::vowels::tapWand(world, wand->wandNumber);
                frames = 0;
                // One tap per pass: going on with the loop would tap the other wrong wands in the
                // same frame.
                return;
            }
    };
}

// One row of the table below: how to reach a game, how to make a mistake in it, and how to
// recognise the object that should carry the mark.
struct Game {
    const char* name;
    const char* intro;
    const char* scene;
    // A factory instead of a finished driver, because drivers can hold state such as a frame
    // counter; each visit to a game asks for a new one.
    std::function<Driver()> slip;
    // What the child tapped, as the game knows it.
    std::function<bool(const engine::GameObject&)> tapped;
};

// The vowels row has to stay first: the last-heart test enters kGames[0] and then plays cap1game1
// with wrongWands().
const Game kGames[] = {
    {"vowels: a wrong wand", "c1i1", "cap1game1", wrongWands,
     [](const engine::GameObject& o) { return o.getComponent<VowelsWandEventListener>() != nullptr; }},
    {"kitchen: the wrong thumb", "c1i2", "cap1game2",
     [] { return demo::games::kitchen::kitchenDriver({.wrongHands = 1}); },
     [](const engine::GameObject& o) { return o.name() == "HealthyHand" || o.name() == "UnhealthyHand"; }},
    {"letter choice: a card without the letter", "c1i5", "cap1game5",
     [] { return demo::games::letters::letterChooseDriver({.wrongCards = 1}); },
     [](const engine::GameObject& o) { return o.getComponent<A_LetterElement>() != nullptr; }},
    {"letter sorting: the wrong place", "c1i6", "cap1game6",
     [] { return demo::games::letters::letterSortDriver({.wrongPlaces = 1}); },
     [](const engine::GameObject& o) { return o.getComponent<engine::Collider2D>() != nullptr; }},
    {"mouse: a wrong hiding place", "c1i12", "cap1game12",
     [] { return demo::games::mouse::mouseDriver({.wrongPlaces = 1}); },
     [](const engine::GameObject& o) { return o.getComponent<ClickableObject>() != nullptr; }},
    {"garden: a wrong can", "c1i14", "cap1game14", [] { return demo::games::garden::gardenDriver({.wrongCans = 1}); },
     [](const engine::GameObject& o) { return o.getComponent<CanHolder>() != nullptr; }},
};

class WrongAnswersE2E : public e2etest::GameRoad {
protected:
    // Goes from the intro video to the game's scene. The c1i2 road leads to the DifficultySelector
    // scene first, where "Medie" has to be tapped before the game loads. The tap's own result is
    // not looked at; a missed tap shows up as settledIn() failing.
    bool enter(const Game& game) {
        if (std::string(game.intro) != "c1i2") return enterFromPlaylist(game.intro, game.scene);
        if (!enterFromPlaylist(game.intro, "DifficultySelector")) return false;
        runner->runFor(1);
        demo::tapObject(*world, "Medie");
        return settledIn(game.scene);
    }
    // The first mark that is showing, or null. A WrongMark may exist without showing, so finding
    // the component is not enough.
    static WrongMark* showingMark(engine::World& world) {
        for (WrongMark* mark : world.findObjectsOfType<WrongMark>())
            if (mark->showing()) return mark;
        return nullptr;
    }
};

TEST_F(WrongAnswersE2E, AWrongTapShakesTheTappedThingUnderARedCross) {
    for (const Game& game : kGames) {
        SCOPED_TRACE(game.name);
        ASSERT_TRUE(enter(game));
        Driver driver = game.slip();
        // A Ref, because the game may destroy the marked object while the test still watches it;
        // the check after the wait relies on it turning empty then.
        engine::Ref<WrongMark> seen;
        float turned = 0;
        // The driver plays only until a mark shows. From then on it is not called, so no further
        // tap disturbs the shake that is measured below.
        playWhile(
            game.scene, [&] { return bool(seen); },
            [&] {
                if (WrongMark* mark = showingMark(*world)) seen.reset(mark);
                else
                    driver(*world);
            },
            120);
        ASSERT_TRUE(seen) << "a wrong tap is marked";
        engine::GameObject& target = seen->gameObject();
        EXPECT_TRUE(game.tapped(target)) << "on what was tapped, not " << target.name();
        const float rest = 0;  // the tapped things stand upright
        engine::SpriteRenderer* cross = seen->cross();
        ASSERT_NE(cross, nullptr);
        // Twelve frames are 0.2 s at 60 frames a second. The largest angle is kept, since a shake
        // passes through the upright position and a single sample could catch it there.
        for (int frame = 0; frame < 12; ++frame) {
            step();
            turned = std::max(turned, std::abs(target.transform().localRotationZ() - rest));
            EXPECT_TRUE(cross->gameObject().activeInHierarchy());
        }
        EXPECT_GT(turned, 2.f) << "it shakes";
        const engine::Rect box = cross->worldBounds();
        // The smaller side is measured, so a cross squashed flat in one direction fails too.
        EXPECT_GE(std::min(box.width, box.height), 0.8f) << "a cross a child sees";
        // The twelve frames above already used up part of the mark's time, so waiting the full
        // kSeconds from here takes the test past its end.
        runner->runFor(WrongMark::kSeconds);
        if (!seen) continue;  // the game moved on and took the thing away
        EXPECT_FALSE(seen->showing());
        EXPECT_FALSE(cross->gameObject().activeInHierarchy()) << "the mark is short";
        EXPECT_NEAR(target.transform().localRotationZ(), rest, 0.01f) << "it comes to rest where it was";
    }
}

// Wrong wands until the hearts are gone: the last one swells and fades in its place, and only then
// does the end video's loading begin.
TEST_F(WrongAnswersE2E, TheLastHeartIsSeenGoingBeforeTheEndVideo) {
    ASSERT_TRUE(enter(kGames[0]));
    ASSERT_TRUE(playToEnd<GameEndBase>("cap1game1", wrongWands(), 120));
    auto& navigator = VimoUtils::Interface::Navigation::Navigator::getInstance();
    // The game's end has been reached but loading must not have begun; otherwise the wait measured
    // below would start too late.
    EXPECT_FALSE(navigator.isLoading());
    EXPECT_TRUE(LifeHUD::anyHeartGoing(*world));
    engine::GameObject* going = world->find("HeartGoing");
    ASSERT_NE(going, nullptr) << "the last heart is there, going";
    EXPECT_TRUE(going->getComponent<engine::SpriteRenderer>()->enabled());
    double waited = 0;
    // Counts simulated time, one sixtieth of a second per step. The limit of 3 s makes a load that
    // never starts fail the next check instead of looping forever.
    while (!navigator.isLoading() && waited < 3) {
        step();
        waited += 1.0 / 60;
    }
    EXPECT_TRUE(navigator.isLoading()) << "the end video comes";
    // The margins allow for whole frames and for the moment at which counting began: 0.05 s is
    // three frames early, 0.2 s is twelve frames late.
    EXPECT_GE(waited, LifeHUD::kHeartGoingSeconds - 0.05) << "after the heart has gone";
    EXPECT_LE(waited, LifeHUD::kHeartGoingSeconds + 0.2);
    EXPECT_EQ(endVideoShown(), "c1o1b.mp4");
}

}  // namespace
