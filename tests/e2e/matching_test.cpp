// The picture matching game in the whole product, headless, as a child plays it: from the first
// chapter's playlist through the game's introduction to the cards, and the end video with its way on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/demo/games/game_table.h"
#include "content/demo/games/matching/matching_driver.h"
#include "content/demo/games/matching/matching_scene.h"
#include "content/demo/tap.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/platform/platform_services.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/matching/clickable_object_gameplay_manager.h"
#include "src/games/matching/clickable_object_sequence.h"
#include "src/games/matching/clickable_objects_game_controller.h"
#include "src/gameutil/life_hud.h"
#include "src/visual/vimo_grayscale.h"
#include "tests/e2e/support/game_road.h"

namespace {

namespace matching = demo::games::matching;
using VimoUtils::Visual::VIMOGrayscale;

// The demo pack's level of the game.
const matching::MatchingLevel& demoLevel(engine::World& world) {
    // The static local reads the file on the first call only. Later tests get the same level back,
    // whichever world they pass in.
    static const auto level = matching::readMatchingLevelFile(
        engine::platform::PlatformServices::of(world).folders().assets / "levels/cap1game11.json");
    return level;
}

// Adds the card game's lookups and waits to the shared road from playlist to end video. The
// lookups search the current world at each call, and lives() and cards() dereference what they
// find, so both need the game scene loaded.
class MatchingE2E : public e2etest::GameRoad {
protected:
    bool enter() { return enterFromPlaylist("c1i11", matching::kMatching.scene); }
    ClickableObjectsGameController* game() { return world->findObjectOfType<ClickableObjectsGameController>(); }
    ClickableObjectGameplayManager& cards() { return *world->findObjectOfType<ClickableObjectGameplayManager>(); }
    int lives() { return game()->lifeHud->currentLifes(); }
    bool waitForCards() {
        playWhile(
            matching::kMatching.scene, [&] { return matching::cardsLive(*world); }, {}, 10);
        // playWhile can also stop at its limit of 10, so the condition is asked again to tell
        // success from a timeout.
        return matching::cardsLive(*world);
    }
    void settle(double seconds = 0.3) {
        // The default of 0.3 seconds makes 18 steps, at 60 steps to the second.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) step();
    }
    // Plays on with `slips` from wherever the game is to its end video and the way on.
    e2etest::GameEnd finish(matching::MatchingPlay slips) {
        // When playToEnd returns null the record keeps its default result, but the way out of the
        // end video is still tried and its scenes recorded.
        e2etest::GameEnd record;
        if (auto* game = playToEnd<ClickableObjectsGameController>(matching::kMatching.scene,
                                                                   matching::matchingDriver(slips), 120))
            recordEnd(*game, record);
        record.scenesAfter = leaveEndVideo();
        return record;
    }
    static float greyOf(const ClickableObjectSequence& card) {
        const engine::GameObject* shown = card.CurrentChild();
        const auto* grey = shown ? shown->getComponent<VIMOGrayscale>() : nullptr;
        // Zero stands for a card in colour, and also for one with no shown child or no grey
        // component, so only a value above zero proves that the effect is there.
        return grey ? grey->Intensity() : 0;
    }
};

TEST_F(MatchingE2E, EveryRightCardWinsAfterToAskPictures) {
    ASSERT_TRUE(enter());
    // The last entry is the game scene just entered, so the one before it is what led there.
    EXPECT_EQ(scenes[scenes.size() - 2], "VideoPlayer") << "the introduction came first";
    e2etest::GameEnd game = finish({});
    EXPECT_EQ(log.count(engine::LogKind::Log, "Good answer!"), demoLevel(*world).picturesAsked);
    EXPECT_EQ(log.count(engine::LogKind::Log, "GAME DONE!"), 1);
    EXPECT_EQ(soundStarts("good"), demoLevel(*world).picturesAsked);
    EXPECT_EQ(soundStarts("bad"), 0);
    EXPECT_EQ(soundStarts("gaseste_la_fel"), 1);
    EXPECT_EQ(game.heartsLeft, demoLevel(*world).hearts);
    EXPECT_EQ(game.endVideo, "c1o11g.mp4");
    ASSERT_FALSE(game.scenesAfter.empty());
    EXPECT_EQ(game.scenesAfter.front(), "VideoPlayer");
    // The first entry is the end video itself, so two or more mean that another scene followed it.
    EXPECT_GE(game.scenesAfter.size(), 2u) << "continue goes on";
}

// The elf over a card swallows the tap; a wrong card greys, takes no second tap, and is in colour
// again when the cards come back for the next picture.
TEST_F(MatchingE2E, TheCharBlocksTapsAndAWrongCardStaysGreyUntilTheCardsFlyOut) {
    ASSERT_TRUE(enter());
    ASSERT_TRUE(waitForCards());
    engine::Vec3 overChar;
    ASSERT_TRUE(matching::pointOverChar(*world, overChar));
    ASSERT_TRUE(demo::tapWorldPoint(*world, overChar));
    settle();
    EXPECT_EQ(log.count(engine::LogKind::Log, "answer!"), 0);
    EXPECT_EQ(soundStarts("good") + soundStarts("bad"), 0);
    EXPECT_EQ(lives(), demoLevel(*world).hearts);
    // A card that had been judged would no longer be clickable, so this shows that the tap did not
    // reach any card beneath.
    for (const auto& card : cards().clickableObjects) EXPECT_TRUE(card->CanClick);

    ClickableObjectSequence* wrong = matching::wrongCard(*world);
    ASSERT_NE(wrong, nullptr);
    ASSERT_TRUE(matching::tapCard(*world, *wrong));
    settle();
    EXPECT_EQ(soundStarts("bad"), 1);
    // This is the baseline for the second tap below, which must leave both the sound count and the
    // lives as they are here.
    EXPECT_EQ(lives(), demoLevel(*world).hearts - 1);
    EXPECT_FLOAT_EQ(greyOf(*wrong), 1);
    EXPECT_FALSE(wrong->overlay->activeSelf()) << "the first tap takes the shine off";
    ASSERT_TRUE(matching::tapCard(*world, *wrong));
    settle();
    EXPECT_EQ(soundStarts("bad"), 1) << "a judged card takes no second tap";
    EXPECT_EQ(lives(), demoLevel(*world).hearts - 1);

    ASSERT_TRUE(matching::tapCard(*world, *matching::rightCard(*world)));
    settle();
    EXPECT_EQ(soundStarts("good"), 1);
    EXPECT_FLOAT_EQ(greyOf(*wrong), 1) << "grey while the stars play";
    // Both conditions are needed: cardsLive alone does not say which picture the cards belong to,
    // while asked == 1 shows that the game has moved on from the first.
    playWhile(
        matching::kMatching.scene, [&] { return cards().asked == 1 && matching::cardsLive(*world); }, {}, 10);
    // The component itself must be gone from each child, shown or not. greyOf would not do here,
    // since it looks only at the current child and gives 0 for a component at zero intensity too.
    for (const auto& card : cards().clickableObjects)
        for (const auto& picture : card->children) EXPECT_EQ(picture->getComponent<VIMOGrayscale>(), nullptr);

    // Play resumes at the second picture without further slips, so the one life lost above is the
    // whole difference from a full score.
    e2etest::GameEnd game = finish({});
    EXPECT_EQ(game.heartsLeft, demoLevel(*world).hearts - 1);
    EXPECT_EQ(game.endVideo, "c1o11g.mp4");
}

TEST_F(MatchingE2E, AWrongCardOnEveryPictureLosesTheGame) {
    ASSERT_TRUE(enter());
    // There are as many wrong cards as hearts, so the last of them takes the last life and ends
    // the game.
    e2etest::GameEnd game = finish({.wrongCards = demoLevel(*world).hearts});
    EXPECT_EQ(game.heartsLeft, 0);
    EXPECT_EQ(game.endVideo, "c1o11b.mp4");
    EXPECT_EQ(log.count(engine::LogKind::Log, "END GAME BAD!"), 1);
    EXPECT_EQ(log.count(engine::LogKind::Log, "GAME DONE!"), 0);
    // With three hearts, for example, the first two pictures still get their right card after the
    // mistake, and the third mistake ends the game before a right answer, which leaves two.
    EXPECT_EQ(log.count(engine::LogKind::Log, "Good answer!"), demoLevel(*world).hearts - 1);
}

}  // namespace
