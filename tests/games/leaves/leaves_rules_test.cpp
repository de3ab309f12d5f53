// The falling leaves' rules on the demo scene, stepped headless: which letter a new leaf gets, the
// soft cap on leaves, taps on leaves, and the set-up checks.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/demo/games/leaves/leaves_scene.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/backend/null/null_renderer.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/tween/tweens.h"
#include "src/events/mouse_event_type.h"
#include "src/games/leaves/leaf.h"
#include "src/games/leaves/leaf_game_main.h"
#include "src/games/leaves/leaf_spawner.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_manager.h"
#include "tests/support/log_capture.h"

namespace {

// The demo pack's level of the game.
const demo::games::leaves::LeavesLevel& demoLevel() {
    // Read from the pack on the first call and kept for the whole run. Tests share this one level,
    // which is why it is handed out as const: changes belong in the world built from it.
    static const auto level = demo::games::leaves::readLeavesLevelFile(VIMO_DEMO_PACK "/levels/cap1game13.json");
    return level;
}

using VimoUtils::Events::MouseEventType;

// Builds the leaves level with a fixed random seed and finds its game and spawner, but doesn't
// step the world, so a test can still change the leaf template or the counters before the first
// leaf comes. Taps go straight to the leaf's handler; spawning, falling and sounds advance only
// through the runner.
class LeavesRules : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeded before the scene is built, so that draws made while building repeat from run to
        // run as well.
        engine::Random::seed(11);
        VimoUtils::Sound::SoundManager::reset();
        demo::games::leaves::buildLeavesLevel(world, demoLevel());
        game = world.findObjectOfType<LeafGameMain>();
        ASSERT_NE(game, nullptr);
        spawner = game->leafSpawner.get();
        ASSERT_NE(spawner, nullptr);
    }
    void TearDown() override {
        VimoUtils::Sound::SoundManager::reset();
        engine::Random::setSource(nullptr);
    }

    // Counts the sounds the manager still lists under this name without asking whether they are
    // playing, so a second start of the same sound raises the number.
    int soundsStarted(const std::string& name) {
        int started = 0;
        for (const auto& sound : VimoUtils::Sound::SoundManager::getInstance()->getAudibleSounds())
            started += sound->Name() == name ? 1 : 0;
        return started;
    }
    // Letter index 0 is the lesson's letter, so `right` picks between leaves showing it and leaves
    // showing another one. Leaves that are hopping or dissolving are passed over, and the result
    // is null when no leaf fits, so callers wait for one first.
    Leaf* fallingLeaf(bool right) {
        for (Leaf* leaf : world.findObjectsOfType<Leaf>())
            if (leaf->falling() && (leaf->LetterIndex() == 0) == right) return leaf;
        return nullptr;
    }
    void tap(Leaf& leaf) { leaf.OnLeafClick(leaf.leafSequence->CurrentChild(), MouseEventType::CLICK); }

    // The world has to stay declared before the runner that is built on it: members are destroyed
    // in reverse order, so the runner goes first.
    engine::World world;
    engine::HeadlessRunner runner{world};
    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
    LeafGameMain* game = nullptr;
    LeafSpawner* spawner = nullptr;
};

// Watches new leaves as they appear and sorts them by how many other leaves show the lesson's
// letter at that moment. Below the spawner's limit the new leaf must show it too; from the limit
// on, its letter is only tallied.
TEST_F(LeavesRules, TheLessonsLetterWhileFewerThanTwoShowItThenAnyLetter) {
    std::set<const Leaf*> seen;
    std::map<int, int> lettersWithTwoFalling;
    int newLeaves = 0;
    runner.runUntil(
        [&] {
            // Only live leaves are remembered: a new leaf may take a gone leaf's place in memory.
            const std::vector<Leaf*> live = world.findObjectsOfType<Leaf>();
            std::set<const Leaf*> before = std::move(seen);
            seen = {live.begin(), live.end()};
            for (Leaf* leaf : live) {
                if (before.contains(leaf)) continue;
                ++newLeaves;
                // The new leaf is already in the world, so it is left out of its own count;
                // otherwise a correct second leaf would look like one that came too late.
                int othersShowing = 0;
                for (Leaf* other : world.findObjectsOfType<Leaf>())
                    othersShowing += other != leaf && other->LetterIndex() == 0 ? 1 : 0;
                // With a limit of two, others showing 0 and 3 still force letter 0 on the new
                // leaf, while others showing 0, 0 and 3 leave it open and the leaf goes into the
                // tally.
                if (othersShowing < spawner->max_T_LetterCount) EXPECT_EQ(leaf->LetterIndex(), 0);
                else
                    ++lettersWithTwoFalling[leaf->LetterIndex()];
            }
            return newLeaves >= 80;
        },
        200);
    // With two on the way down every letter comes, the lesson's letter too.
    EXPECT_EQ(lettersWithTwoFalling.size(), 1 + demoLevel().otherLetters.size());
}

TEST_F(LeavesRules, AFullScreenSlowsSpawningDownWithoutStoppingIt) {
    // Leaves that never land keep the screen full.
    spawner->leafTemplate->moveDuration = 1000;
    // The half delay puts the check midway between two spawns, so a small shift in timing can't
    // change the count.
    runner.runFor(spawner->spawnDelay * 4.5);
    EXPECT_EQ(spawner->GetLeafsCount(), spawner->maxLeafsCount);
    runner.runFor(spawner->spawnDelay * 6);
    // Six further delays at one leaf every two delays make 6 / 2 = 3 leaves above the limit, which
    // shows that the limit is a soft one.
    EXPECT_EQ(spawner->GetLeafsCount(), spawner->maxLeafsCount + 3) << "one more every two delays";
}

TEST_F(LeavesRules, ARightLeafCountsOnceAndHopsAWrongOneCostsALifeUntouchedOnesAreFree) {
    ASSERT_TRUE(runner.runUntil([&] { return fallingLeaf(true) && fallingLeaf(false); }, 60));
    Leaf* right = fallingLeaf(true);
    // Taken before the taps, as the value to compare with afterwards. No step runs in between, so
    // a new leaf can't disturb it.
    const int showingTheLetter = spawner->Get_T_LettersCount();
    tap(*right);
    // The second tap meets a leaf that is already hopping and must change nothing: still one
    // collected letter and one "good" sound.
    tap(*right);
    EXPECT_EQ(spawner->collectet_T_Letters, 1);
    EXPECT_EQ(spawner->Get_T_LettersCount(), showingTheLetter) << "a hopping leaf still shows the letter";
    EXPECT_EQ(soundsStarted("good"), 1);
    EXPECT_TRUE(engine::tweens::isTweening(right->gameObject())) << "on its way to the basket";

    Leaf* wrong = fallingLeaf(false);
    tap(*wrong);
    EXPECT_EQ(soundsStarted("bad"), 1);
    EXPECT_EQ(game->lifeHud->currentLifes(), demoLevel().hearts - 1);
    EXPECT_FALSE(wrong->falling()) << "it dissolves";

    // Leaves that reach the bottom cost nothing.
    runner.runFor(right->moveDuration * 2);
    EXPECT_EQ(game->lifeHud->currentLifes(), demoLevel().hearts - 1);
    // Shows that transitions did come to their end during the run, so the unchanged lives aren't
    // simply due to nothing having happened.
    EXPECT_GT(log.count(engine::LogKind::Log, "Transition end!"), 2);
}

TEST_F(LeavesRules, TheLastRightLeafEndsTheGameAtTheTapDissolvesEveryLeafAndWinsAfterTheRightSound) {
    // Puts the count one short of the goal, so that the next right tap is the last one without
    // playing the whole game.
    spawner->collectet_T_Letters = spawner->max_T_LettersToCollect - 1;
    ASSERT_TRUE(runner.runUntil([&] { return fallingLeaf(true) && fallingLeaf(false); }, 60));
    // The log has been captured since before the scene was built, so the test compares with the
    // count at this point and not with zero.
    const int gameDone = log.count(engine::LogKind::Log, "GAME DONE!");
    tap(*fallingLeaf(true));
    EXPECT_EQ(log.count(engine::LogKind::Log, "GAME DONE!"), gameDone + 1) << "at the tap, not after the hop";
    // Two flags end the game at different times: the spawner's is set at the tap, while the game's
    // own, checked below, waits for the right sound to finish.
    EXPECT_TRUE(spawner->GameIsDead);
    EXPECT_EQ(fallingLeaf(true), nullptr);
    EXPECT_EQ(fallingLeaf(false), nullptr) << "every leaf dissolves";
    EXPECT_EQ(soundsStarted("good"), 1) << "the right sound once";
    const double sound = game->elementPickupSoundclip->Length();
    // A clip of almost no length would make both runs below too short to tell the time before its
    // end from the time after.
    ASSERT_GT(sound, 0.05);
    runner.runFor(sound * 0.6);
    EXPECT_FALSE(game->gameIsDead) << "the right sound is still playing";
    // The two runs add up to 0.6 + 0.6 = 1.2 lengths of the sound: the first check falls well
    // inside it, the second past its end.
    runner.runFor(sound * 0.6);
    EXPECT_TRUE(game->gameIsDead);
    EXPECT_EQ(log.count(engine::LogKind::Log, "GAME DONE!"), gameDone + 1);
    EXPECT_EQ(game->lifeHud->currentLifes(), demoLevel().hearts);
}

// Compares places in the recorded frame: what is drawn later lies on top, so the last part of a
// leaf must come before the first heart.
TEST_F(LeavesRules, LeavesFallBehindTheHearts) {
    engine::NullRenderer device;
    engine::Graphics::of(world).setDevice(&device);
    ASSERT_TRUE(runner.runUntil([&] { return world.findObjectsOfType<Leaf>().size() >= 3; }, 20));
    tap(*world.findObjectsOfType<Leaf>().front());  // a tapped leaf comes forward, still behind them
    runner.step();
    int lastLeaf = -1, firstHeart = -1, index = 0;
    for (const engine::DrawRecord& record : device.lastFrame()) {
        // The leaf index is overwritten at each match and the heart index is kept from its first.
        // For the records Look_, Letter_, Heart they end as 1 and 2, and 1 < 2 passes.
        if (record.object.starts_with("Look_") || record.object.starts_with("Letter_")) lastLeaf = index;
        if (record.object.starts_with("Heart") && firstHeart < 0) firstHeart = index;
        ++index;
    }
    // Both start at -1, meaning not found. Without these two checks a frame with no leaves would
    // pass, since -1 is less than any heart's index.
    ASSERT_GE(lastLeaf, 0);
    ASSERT_GE(firstHeart, 0);
    EXPECT_LT(lastLeaf, firstHeart);
    // The device is a local variable while the world belongs to the fixture and lives longer, so
    // it is taken out before it goes out of scope.
    engine::Graphics::of(world).setDevice(nullptr);
}

TEST(LeavesSetUp, MissingPartsAreReported) {
    // The lambdas capture nothing, so they convert to plain function pointers. A new case needs
    // only the expected message and the one reference to clear.
    struct Case {
        const char* message;
        void (*breakIt)(engine::World&);
    };
    for (const Case c : {
             Case{"Please assign leafSpawner reference!",
                  [](engine::World& w) { w.findObjectOfType<LeafGameMain>()->leafSpawner.reset(); }},
             Case{"Please assign Leaf reference!",
                  [](engine::World& w) { w.findObjectOfType<LeafSpawner>()->leafTemplate.reset(); }},
             Case{
                 "Please assign ObjectSequence reference!",
                 [](engine::World& w) { w.findObjectOfType<LeafSpawner>()->leafTemplate->leafLetterSequence.reset(); }},
         }) {
        VimoUtils::Sound::SoundManager::reset();
        engine::World world;
        engine::HeadlessRunner runner{world};
        demo::games::leaves::buildLeavesLevel(world, demoLevel());
        // The part is removed after the scene is built but before its first step, so the set-up
        // checks meet the gap when the world starts running. The error is expected in the log and
        // not as an exception out of runFor.
        c.breakIt(world);
        vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
        runner.runFor(2);
        EXPECT_TRUE(log.has(engine::LogKind::Exception, c.message)) << c.message;
    }
    VimoUtils::Sound::SoundManager::reset();
}

}  // namespace
