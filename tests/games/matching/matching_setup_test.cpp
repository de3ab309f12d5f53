// Set-up of the picture matching game in its demo scene: what a scene missing its cards, its big
// picture or a card's overlay reports, and that a complete scene starts its first question.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/demo/games/game_table.h"
#include "content/demo/games/matching/matching_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "src/games/matching/clickable_object_gameplay_manager.h"
#include "src/games/matching/clickable_object_sequence.h"
#include "src/visual/object_sequence.h"
#include "tests/interface/game/support/game_fixture.h"

namespace {

namespace matching = demo::games::matching;

// The demo pack's level of the game.
const matching::MatchingLevel& demoLevel() {
    // The static local is read on the first call and then shared by every case, so a case must
    // spoil the built scene and never the level.
    static const auto level = matching::readMatchingLevelFile(VIMO_DEMO_PACK "/levels/cap1game11.json");
    return level;
}

// One way to spoil the set-up, with the log message it must lead to. An empty spoil leaves the
// scene complete.
struct SetupCase {
    const char* name;
    std::function<void(ClickableObjectGameplayManager&)> spoil;
    const char* failure;  // empty: the first question starts
};

class MatchingSetupTest : public gametest::GameFixture, public ::testing::WithParamInterface<SetupCase> {
protected:
    // The random source is static and would outlive the test, so it is dropped here, after the
    // base fixture has finished, and the seed of one case does not carry over to the next.
    void TearDown() override {
        GameFixture::TearDown();
        engine::Random::setSource(nullptr);
    }
};

TEST_P(MatchingSetupTest, AMissingPieceFailsWithItsMessage) {
    const SetupCase& c = GetParam();
    engine::Random::seed(3);
    enterScene(matching::kMatching.scene, [&](engine::World& w) {
        matching::buildMatchingLevel(w, demoLevel());
        // The spoiling happens inside the build callback, after the level is in place and before
        // any frame has run, so the game meets the gap at its start. Calling an empty
        // std::function would throw, hence the test before the call.
        if (c.spoil) c.spoil(*w.findObjectOfType<ClickableObjectGameplayManager>(true));
    });
    runner->step(2);
    auto& manager = *world->findObjectOfType<ClickableObjectGameplayManager>(true);
    // The first character is tested: an empty message ends at once with a zero, which marks the
    // complete scene and goes on to the checks below.
    if (*c.failure) {
        EXPECT_TRUE(log.has(engine::LogKind::Exception, c.failure)) << c.failure;
        return;
    }
    EXPECT_EQ(log.count(engine::LogKind::Exception, ""), 0);
    ASSERT_TRUE(manager.mainSpriteObject);
    int showingIt = 0;
    for (const auto& card : manager.clickableObjects) {
        EXPECT_FALSE(card->ready) << "every card is on its way in";
        // A card and the big picture match when both show the child with the same index. Counting
        // all matches catches a round without an answer (0) as well as one with two.
        if (card->CurrentChildIndex() == manager.mainSpriteObject->CurrentChildIndex()) ++showingIt;
    }
    EXPECT_EQ(showingIt, 1) << "exactly one card shows the big picture";
}

// The messages are looked up in the log, so they must follow the game's own wording to the letter.
// The case names become part of the test names, where GoogleTest wants unique names without
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Pieces, MatchingSetupTest,
    ::testing::Values(SetupCase{"Complete", {}, ""},
                      SetupCase{"NoCards", [](ClickableObjectGameplayManager& m) { m.clickableObjects.clear(); },
                                "Please asign array referebces! ClickableObjectSequence"},
                      SetupCase{"NoBigPicture", [](ClickableObjectGameplayManager& m) { m.mainSpriteObject.reset(); },
                                "Please asign mainImage! ObjectSequence"},
                      SetupCase{"CardWithoutOverlay",
                                [](ClickableObjectGameplayManager& m) { m.clickableObjects.front()->overlay.reset(); },
                                "Please asign overaly instance!"}),
    [](const ::testing::TestParamInfo<SetupCase>& info) { return std::string(info.param.name); });

}  // namespace
