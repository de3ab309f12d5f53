// The kitchen's rules on its demo scene, stepped headless: the order mix, one judging screen per
// dish however the bursts end, and relisten once the dish is complete.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/demo/games/game_instruction.h"
#include "content/demo/games/kitchen/kitchen_scene.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "src/games/kitchen/kavo_kitchener_clickable_product.h"
#include "src/games/kitchen/kavo_kitchener_level_generator.h"
#include "src/games/kitchen/kavo_kitchener_main.h"
#include "src/games/kitchen/kavo_kitchener_products_sanity_screen_checker.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_manager.h"
#include "tests/support/stepped_world_fixture.h"

namespace {

using VimoUtils::Events::MouseEventType;

class KitchenRules : public testsupport::SteppedWorldFixture {
protected:
    void SetUp() override {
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

TEST_F(KitchenRules, BothBurstsEndingTogetherOpenOneJudgingScreen) {
    const auto right = rightProducts();
    ASSERT_EQ(right.size(), 2u);
    for (auto* product : right) product->OnProductClick(&product->gameObject(), MouseEventType::CLICK);
    runner.runFor(5);
    EXPECT_EQ(matches, 1);
    auto* screen = KavoKitchener_ProductsSanityScreenChecker::Instance();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsActive());
    EXPECT_EQ(screen->plate->transform().children().size(), 2u) << "the plate's picture and one copy of the dish";
    EXPECT_EQ(log.count(engine::LogKind::Log, "Product si done!"), 1);
}

TEST_F(KitchenRules, RelistenPlaysNothingOnceTheDishIsCompleteAndTheNextOrderAgain) {
    auto* game = world.findObjectOfType<KavoKitchenerMain>();
    ASSERT_NE(game->toListenSoundclip, nullptr);
    for (auto* product : rightProducts()) {
        product->OnProductClick(&product->gameObject(), MouseEventType::CLICK);
        runner.runFor(1.5);
    }
    EXPECT_EQ(game->toListenSoundclip, nullptr);
    auto playingVoices = [] {
        auto voices = VimoUtils::Sound::SoundManager::getInstance()->getAudibleSoundsByLayer("VOICE");
        return std::count_if(voices.begin(), voices.end(), [](const auto& s) { return s->isPlaying(); });
    };
    const auto before = playingVoices();
    game->DoRelisten(nullptr, MouseEventType::CLICK);
    EXPECT_EQ(playingVoices(), before);

    // The right hand closes the screen and the next order can be heard again.
    auto* screen = KavoKitchener_ProductsSanityScreenChecker::Instance();
    runner.runFor(3);
    ASSERT_TRUE(screen->IsActive());
    for (int hand : {0, 1})
        screen->OnHandClick(screen->hands[static_cast<std::size_t>(hand)].get(), MouseEventType::CLICK);
    runner.runFor(4);
    EXPECT_FALSE(screen->IsActive());
    ASSERT_NE(game->toListenSoundclip, nullptr);
    runner.runFor(5);
    game->DoRelisten(nullptr, MouseEventType::CLICK);
    EXPECT_TRUE(VimoUtils::Sound::SoundManager::getInstance()->IsPlaying(game->toListenSoundclip));
}

}  // namespace
