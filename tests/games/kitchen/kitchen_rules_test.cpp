// The kitchen's rules on its demo scene, stepped headless: the order mix, one judging screen per
// dish however the bursts end, and relisten once the dish is complete.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/demo/games/game_instruction.h"
#include "content/demo/games/kitchen/kitchen_scene.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "src/common/exceptions.h"
#include "src/games/kitchen/kavo_kitchener_clickable_product.h"
#include "src/games/kitchen/kavo_kitchener_level_generator.h"
#include "src/games/kitchen/kavo_kitchener_main.h"
#include "src/games/kitchen/kavo_kitchener_products_sanity_screen_checker.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_manager.h"
#include "src/visual/object_sequence.h"
#include "tests/support/stepped_world_fixture.h"

namespace {

using VimoUtils::Events::MouseEventType;

// Builds the kitchen scene, steps it until the game's task has been said and the first order can
// be read, then counts the generator's MatchDone calls in `matches`. The tests call the click
// handlers of products and hands directly and step the runner in between, so bursts, sounds and
// the judging screen move on only while the runner runs.
class KitchenRules : public testsupport::SteppedWorldFixture {
protected:
    void SetUp() override {
        // The sound manager is reached through getInstance() and outlives a single test. It is
        // reset before the scene is built and again in TearDown, or sounds left by one test would
        // be counted in the next.
        VimoUtils::Sound::SoundManager::reset();
        demo::games::kitchen::buildKitchenScene(world);
        // The orders come once the game's task has been said.
        ASSERT_TRUE(runner.runUntil([&] { return demo::games::taskSaid(world); }, 10));
        runner.step();
        generator = world.findObjectOfType<KavoKitchener_LevelGenerator>();
        ASSERT_NE(generator, nullptr);
        generator->MatchDone.add([this] { ++matches; });
    }
    void TearDown() override { VimoUtils::Sound::SoundManager::reset(); }

    // Filters the generator's products by the ids of the current order, so the result follows
    // clickableProducts and not getIDs(). The pointers are borrowed from the generator, and the
    // list is a snapshot: after the next order it has to be fetched again.
    std::vector<KavoKitchener_ClickableProduct*> rightProducts() {
        std::vector<KavoKitchener_ClickableProduct*> right;
        const auto ids = generator->getIDs();
        for (auto& product : generator->clickableProducts)
            if (std::find(ids.begin(), ids.end(), product->id) != ids.end()) right.push_back(product.get());
        return right;
    }

    KavoKitchener_LevelGenerator* generator = nullptr;
    int matches = 0;
};

// The expected numbers follow toAsk / 2 + 1 in whole numbers: 1 gives 0 + 1 = 1, 4 gives 3, 5
// gives 2 + 1 = 3 and 6 gives 4. The odd cases pin down that the half is rounded down before one
// is added.
TEST(KitchenOrders, PancakesAreOrderedOneMoreThanHalfTheOrders) {
    const struct { int toAsk, pancakes; } cases[] = {{1, 1}, {4, 3}, {5, 3}, {6, 4}};
    for (const auto& c : cases) {
        KavoKitchener_LevelGenerator generator;
        generator.toAsk = c.toAsk;
        const auto orders = generator.generateSequenceList();
        EXPECT_EQ(static_cast<int>(orders.size()), c.toAsk);
        EXPECT_EQ(std::count(orders.begin(), orders.end(), KavoKitchener_LevelGenerator::kPancake), c.pancakes)
            << c.toAsk << " orders";
    }
}

// Both products are tapped with no step between, so their bursts run over the same time. Whichever
// burst ends first, the finished dish may be reported and shown only once.
TEST_F(KitchenRules, BothBurstsEndingTogetherOpenOneJudgingScreen) {
    const auto right = rightProducts();
    ASSERT_EQ(right.size(), 2u);
    for (auto* product : right) product->OnProductClick(&product->gameObject(), MouseEventType::CLICK);
    runner.runFor(5);
    EXPECT_EQ(matches, 1);
    auto* screen = KavoKitchener_ProductsSanityScreenChecker::Instance();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsActive());
    // Opening the screen twice would show here as a further copy of the dish on the plate, even if
    // MatchDone had been counted once.
    EXPECT_EQ(screen->plate->transform().children().size(), 2u) << "the plate's picture and one copy of the dish";
    EXPECT_EQ(log.count(engine::LogKind::Log, "Product si done!"), 1);
}

TEST_F(KitchenRules, RelistenPlaysNothingOnceTheDishIsCompleteAndTheNextOrderAgain) {
    auto* game = world.findObjectOfType<KavoKitchenerMain>();
    ASSERT_NE(game->toListenSoundclip, nullptr);
    // The list is made once, before the first tap, so the loop keeps its two products whatever the
    // taps change in the order. The 1.5 seconds after each tap keep the bursts apart, unlike in
    // the test above.
    for (auto* product : rightProducts()) {
        product->OnProductClick(&product->gameObject(), MouseEventType::CLICK);
        runner.runFor(1.5);
    }
    EXPECT_EQ(game->toListenSoundclip, nullptr);
    auto playingVoices = [] {
        auto voices = VimoUtils::Sound::SoundManager::getInstance()->getAudibleSoundsByLayer("VOICE");
        return std::count_if(voices.begin(), voices.end(), [](const auto& s) { return s->isPlaying(); });
    };
    // Other voices may still be sounding here, so the count before askAgain() is compared with the
    // count after it and not with zero.
    const auto before = playingVoices();
    game->askAgain();
    EXPECT_EQ(playingVoices(), before);

    // The right hand closes the screen and the next order can be heard again.
    auto* screen = KavoKitchener_ProductsSanityScreenChecker::Instance();
    runner.runFor(3);
    ASSERT_TRUE(screen->IsActive());
    // The test doesn't look up which hand is the right one. It clicks both in turn without a step
    // between, so the right one is among them in either case.
    for (int hand : {0, 1})
        screen->OnHandClick(screen->hands[static_cast<std::size_t>(hand)].get(), MouseEventType::CLICK);
    runner.runFor(4);
    EXPECT_FALSE(screen->IsActive());
    ASSERT_NE(game->toListenSoundclip, nullptr);
    // The new order's own playing gets these seconds to end. Without the wait IsPlaying could
    // already be true before askAgain() is called, and the check would prove nothing.
    runner.runFor(5);
    game->askAgain();
    EXPECT_TRUE(VimoUtils::Sound::SoundManager::getInstance()->IsPlaying(game->toListenSoundclip));
}

// LaunchSound is called for both dishes with sets 0 to 2, six orders in all. The prefix of the
// chosen clip's name decides which child of `kids` must be showing: index 0 for "SB", index 1
// otherwise.
TEST_F(KitchenRules, OrdersWhoseClipIsMarkedSBAreTheFirstChildsTheOthersTheSeconds) {
    auto* game = world.findObjectOfType<KavoKitchenerMain>();
    int marked = 0, unmarked = 0;
    for (int type : {KavoKitchener_LevelGenerator::kPizza, KavoKitchener_LevelGenerator::kPancake})
        for (int set = 0; set < 3; ++set) {
            game->LaunchSound(type, set);
            ASSERT_NE(game->toListenSoundclip, nullptr);
            // rfind with start position 0 can match only at the very beginning, so this is a
            // prefix test: a name with "SB" further in gives npos and counts as unmarked.
            const bool sb = game->toListenSoundclip->Name().rfind("SB", 0) == 0;
            (sb ? marked : unmarked) += 1;
            EXPECT_EQ(game->kids->CurrentChildIndex(), sb ? 0 : 1) << game->toListenSoundclip->Name();
        }
    // Both counters must have moved, or one side of the rule would have passed without being
    // tried.
    EXPECT_GT(marked, 0);
    EXPECT_GT(unmarked, 0);
}

TEST_F(KitchenRules, TheSameWrongProductTappedTwiceCostsOneLife) {
    auto* game = world.findObjectOfType<KavoKitchenerMain>();
    const auto right = rightProducts();
    KavoKitchener_ClickableProduct* wrong = nullptr;
    // There is no break, so the last product outside the order is the one used; which one it is
    // doesn't matter.
    for (auto& product : generator->clickableProducts)
        if (std::find(right.begin(), right.end(), product.get()) == right.end()) wrong = product.get();
    ASSERT_NE(wrong, nullptr);
    const int lives = game->lifeHud->currentLifes();
    wrong->OnProductClick(&wrong->gameObject(), MouseEventType::CLICK);
    runner.runFor(1);
    wrong->OnProductClick(&wrong->gameObject(), MouseEventType::CLICK);
    runner.runFor(1);
    EXPECT_EQ(game->lifeHud->currentLifes(), lives - 1);
    EXPECT_EQ(log.count(engine::LogKind::Log, "BAD!"), 1);
}

TEST_F(KitchenRules, OneOrderMoreThanTheRecipesOfItsDishIsRefused) {
    // Each recipe is ordered once a game: after the third pancake there is none left.
    const bool firstIsPancake = generator->askedSequence.front() == KavoKitchener_LevelGenerator::kPancake;
    // Recipes are told apart by the address of their object, so a recipe ordered twice would leave
    // the set smaller than `ordered`.
    std::set<engine::GameObject*> pancakes;
    int ordered = firstIsPancake ? 1 : 0;
    if (firstIsPancake) pancakes.insert(generator->currentSequence->CurrentChild());
    // The count and the list are raised together to ten, more than the five calls the loop can
    // make, so only the lack of recipes can stop the orders.
    generator->toAsk = 10;
    generator->askedSequence.assign(10, KavoKitchener_LevelGenerator::kPancake);
    std::string refusal;
    // If the first order was a pancake, two calls succeed and the third throws; if not, three
    // succeed and the fourth throws. Either way `ordered` ends at 3.
    for (int order = 1; order < 6 && refusal.empty(); ++order) {
        try {
            // When this call throws, the two lines after it are skipped, so the refused order is
            // neither stored nor counted.
            generator->OnSanityProducVerified();
            pancakes.insert(generator->currentSequence->CurrentChild());
            ++ordered;
        } catch (const VimoUtils::InvalidOperationException& e) {
            refusal = e.what();
        }
    }
    EXPECT_EQ(ordered, 3);
    EXPECT_EQ(pancakes.size(), 3u) << "every recipe once";
    EXPECT_EQ(refusal, "No more numbers left, should use randomRule.Reset maybe?");
}

}  // namespace
