// Levels of the fruit pattern jars in their demo scene: the patterns and crates each level draws, the
// jars fading in one after another, and the set-ups that cannot make a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/demo/games/jars/jars_driver.h"
#include "content/demo/games/jars/jars_scene.h"
#include "engine/core/random.h"
#include "src/events/mouse_event_type.h"
#include "src/games/jars/clickable_crate.h"
#include "src/games/jars/jar_fruit_manager.h"
#include "src/games/jars/jar_sequence.h"
#include "src/visual/dissolve_effect.h"
#include "tests/interface/game/support/game_fixture.h"

namespace {

using Phase = JarFruitManager::LevelPhase;
using VimoUtils::Events::MouseEventType;

// Opens the jars scene with a chosen seed and plays it through the game's own handlers. A test may
// open several scenes in a row.
class JarsLevelsTest : public gametest::GameFixture {
protected:
    void TearDown() override {
        GameFixture::TearDown();
        engine::Random::setSource(nullptr);
    }
    // The demo scene; `change` edits it before it starts.
    void open(unsigned seed, std::function<void(engine::World&)> change = {}) {
        // Seeded before the scene is built, so that its random draws follow from the seed.
        engine::Random::seed(seed);
        // The edit is copied into the callback and runs on the finished scene before the game
        // starts, so the game checks the edited settings.
        enterScene("cap1game3", [change](engine::World& w) {
            demo::games::jars::buildJarsScene(w);
            if (change) change(w);
        });
    }
    // Looked up on each call because open() replaces the scene, and with it the controller.
    JarFruitManager& game() { return *JarFruitManager::Instance(); }
    bool asking() {
        // Runs the scene until a jar waits for an answer and gives false if none does within ten
        // seconds.
        return runner->runUntil([&] { return demo::games::jars::askedJarFruit(*world).has_value(); }, 10);
    }
    std::vector<int> jarFruits() {
        std::vector<int> fruits;
        // A jar's current child is the fruit it holds, so the jars' child indices in order give
        // the pattern.
        for (const auto& jar : game().jarSequences) fruits.push_back(static_cast<int>(jar->CurrentChildIndex()));
        return fruits;
    }
    std::vector<int> crateFruits() {
        std::vector<int> fruits;
        for (const auto& crate : game().crates) fruits.push_back(crate->CrateFruitIndex());
        return fruits;
    }
    // The three covered jars answered right, straight through the crates' handler.
    void answerLevel() {
        // Eight jars with the first five shown leave jars 5, 6 and 7 to ask for. Waiting for the
        // question before each click lets the previous answer play out.
        for (int ask = 0; ask < 3; ++ask) {
            ASSERT_TRUE(asking());
            ClickableCrate* right =
                demo::games::jars::crateWithFruit(*world, *demo::games::jars::askedJarFruit(*world));
            ASSERT_NE(right, nullptr) << "level " << game().levelIndex << " ask " << ask;
            right->OnCrateClick(right, MouseEventType::CLICK);
        }
    }
};

// Every level over many seeds: its pattern fills the jars, and every fruit it asks for is on a crate.
TEST_F(JarsLevelsTest, EveryLevelOfManySeedsHasItsPatternAndASolvableRowOfCrates) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        open(seed);
        for (int level = 0; level < 3; ++level) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " level " + std::to_string(level));
            ASSERT_TRUE(asking());
            ASSERT_EQ(game().levelIndex, level);
            // The pattern repeats a unit of n fruits, so the first n jars give the unit and jar i
            // has to match place i % n. With a unit of three, jar 7 holds the fruit of jar 1.
            const int n = demo::games::jars::kJarsUnitLengths[static_cast<std::size_t>(level)];
            const std::vector<int> jars = jarFruits(), crates = crateFruits();
            const std::vector<int> unit(jars.begin(), jars.begin() + n);
            for (std::size_t i = 0; i < jars.size(); ++i) EXPECT_EQ(jars[i], unit[i % unit.size()]);
            const std::set<int> different(unit.begin(), unit.end());
            if (level == 1) {
                EXPECT_EQ(different.size(), 2u);  // x, y, y
                EXPECT_NE(unit[0], unit[1]);
                EXPECT_EQ(unit[1], unit[2]);
            } else {
                EXPECT_EQ(different.size(), unit.size());
            }
            // The first five jars are shown, so the questions begin at jar 5, and each of these
            // fruits needs a crate to be answerable.
            for (std::size_t asked = 5; asked < jars.size(); ++asked)
                EXPECT_NE(std::find(crates.begin(), crates.end(), jars[asked]), crates.end()) << "jar " << asked;
            std::vector<int> strangers;
            // Collects the positions of crates whose fruit is not in the unit.
            for (std::size_t i = 0; i < crates.size(); ++i)
                if (!different.count(crates[i])) strangers.push_back(static_cast<int>(i));
            if (level == 2) {
                // The last level has no stranger: its crates hold exactly the unit's fruits in any
                // order, so there must be as many crates as fruits in the unit.
                EXPECT_TRUE(std::is_permutation(crates.begin(), crates.end(), unit.begin()));
            } else {
                ASSERT_EQ(strangers.size(), 1u);
                // There are four crates, three for the unit and one for the stranger, and the
                // stranger never stands last.
                EXPECT_LE(strangers[0], 2);
                // The others carry the unit in its order.
                std::vector<int> rest = crates;
                rest.erase(rest.begin() + strangers[0]);
                EXPECT_EQ(rest, unit);
            }
            answerLevel();
            if (level < 2) {
                ASSERT_TRUE(runner->runUntil([&] { return game().levelIndex == level + 1; }, 10));
            }
        }
        // The last level leads to no further one. Winning sets gameIsDead as well, so the end
        // state checked next is what tells a win from a loss.
        ASSERT_TRUE(runner->runUntil([&] { return game().gameIsDead; }, 10));
        EXPECT_EQ(VimoUtils::Interface::DebugUtils::DebugBuildGameEndState::lastState, 1);
    }
}

// The first jars come in 0.15 s apart and end exactly shown; the covered one shows its cover only.
TEST_F(JarsLevelsTest, JarsFadeInOneAfterAnotherAndTheNextOneWearsItsCover) {
    open(3);
    // -1 marks a jar that has not begun to fade in.
    std::vector<double> startedAt(game().jarSequences.size(), -1);
    const double opened = world->time().time;
    ASSERT_TRUE(runner->runUntil(
        [&] {
            // The condition doubles as a probe on each frame: it notes when a jar is first seen in
            // transition, and the check for a negative time keeps later frames from overwriting
            // it.
            for (std::size_t i = 0; i < startedAt.size(); ++i)
                if (startedAt[i] < 0 && game().jarSequences[i]->inTransition)
                    startedAt[i] = world->time().time - opened;
            return demo::games::jars::askedJarFruit(*world).has_value();
        },
        10));
    // A wait ends on the first frame at or after its time.
    for (std::size_t i = 1; i <= 5; ++i) {
        // The gap may exceed 0.15 s by up to one frame. The tiny margin absorbs rounding in the
        // summed frame times.
        EXPECT_GE(startedAt[i] - startedAt[i - 1], 0.15 - 1e-9) << i;
        EXPECT_LE(startedAt[i] - startedAt[i - 1], 0.15 + kStep + 1e-9) << i;
    }
    for (std::size_t i = 0; i < 8; ++i) {
        const JarSequence& jar = *game().jarSequences[i];
        // The five shown jars and the covered one are active, while jars 6 and 7 stay off until
        // their turn.
        EXPECT_EQ(jar.gameObject().activeSelf(), i <= 5) << i;
        if (i < 5) {
            EXPECT_EQ(jar.CurrentFruitFX()->amount(), 0.f) << i;
        }
    }
    const JarSequence& covered = *game().jarSequences[5];
    EXPECT_TRUE(covered.Cover()->activeSelf());
    EXPECT_EQ(covered.CoverFX()->amount(), 0.f);
    // The amount tells how far a picture is dissolved: 0 is fully shown and 1 is gone. The cover
    // stands at 0 and the fruit beneath it at 1, so the answer can't be seen.
    EXPECT_EQ(covered.CurrentFruitFX()->amount(), 1.f);
    EXPECT_EQ(game().askedJarIndex(), 5);
}

// Set-ups that could not make a solvable game stop at the start, with nothing laid out.
TEST_F(JarsLevelsTest, SetUpsThatCannotMakeAGameAreRefusedAtTheStart) {
    struct Case {
        const char* name;
        std::function<void(JarFruitManager&)> change;
        const char* refusal;
    };
    const Case cases[] = {
        {"two levels",
         [](JarFruitManager& g) {
             // Two lengths for three levels leave the last level without a unit.
             g.sequenceLevelCount = {3, 3};
         },
         "sequenceLevelCount needs one unit length for each of the 3 levels"},
        {"no stranger left",
         [](JarFruitManager& g) {
             // Level 0 needs a stranger besides its unit, and a unit of ten leaves no fruit kind
             // for it.
             g.sequenceLevelCount = {10, 3, 4};
         },
         "The unit of level 0 does not fit the fruit kinds"},
        {"level 1 without a pair",
         [](JarFruitManager& g) {
             // Level 1 lays out x, y, y, for which a single place is too short.
             g.sequenceLevelCount = {3, 1, 4};
         },
         "The unit of level 1 does not fit the fruit kinds"},
        {"crates off the last unit",
         [](JarFruitManager& g) {
             // The last level fills all four crates from its unit, so a length of three does not
             // match them.
             g.sequenceLevelCount = {3, 3, 3};
         },
         "The crates do not fit the unit of level 2"},
        {"every jar shown", [](JarFruitManager& g) { g.activedJarCount = 8; },
         "There must be more jars than activedJarCount"},
        {"pattern shorter than the row", [](JarFruitManager& g) { g.jarCount = 2; },
         "The pattern of level 0 does not fill the jars"},
    };
    for (const Case& c : cases) {
        // Made before the scene opens, as the refusal comes at the start, and made anew for each
        // case so that the count of one belongs to that case.
        vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
        open(1, [&](engine::World& w) { c.change(*w.findObjectOfType<JarFruitManager>()); });
        runner->runFor(2);
        EXPECT_EQ(log.count(engine::LogKind::Exception, std::string("VimoUtils::ArgumentException: ") + c.refusal), 1)
            << c.name;
        // The first jar's fruit is still fully dissolved after two seconds, so no jar has begun to
        // come in.
        EXPECT_EQ(game().jarSequences[0]->CurrentFruitFX()->amount(), 1.f) << c.name;
        EXPECT_FALSE(demo::games::jars::askedJarFruit(*world).has_value()) << c.name;
    }
}

// A second controller in the scene removes itself; the first one plays on.
TEST_F(JarsLevelsTest, ASecondControllerDestroysItsOwnObject) {
    // Added once the scene is built, so the scene's own controller is already there when the
    // second one starts.
    open(2, [](engine::World& w) { w.createObject("Another").addComponent<JarFruitManager>(); });
    runner->step(2);
    EXPECT_EQ(world->find("Another"), nullptr);
    EXPECT_EQ(game().gameObject().name(), "JarFruitManager");
    // Reaching a question shows that the first controller still runs its game after the other is
    // gone.
    EXPECT_TRUE(asking());
}

}  // namespace
