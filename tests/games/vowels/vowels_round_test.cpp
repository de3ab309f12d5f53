// Rounds of the vowel game in its demo scene: wands that rise and reset, the won game's timing, the
// relisten button and the set-up failures.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/demo/games/game_instruction.h"
#include "content/demo/games/vowels/vowels_scene.h"
#include "engine/core/random.h"
#include "src/common/exceptions.h"
#include "src/games/vowels/vowels_count_main.h"
#include "src/games/vowels/vowels_element.h"
#include "src/games/vowels/vowels_spawner.h"
#include "src/games/vowels/vowels_wand_event_listener.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_manager.h"
#include "src/visual/object_sequence.h"
#include "tests/interface/game/support/game_fixture.h"
#include "tests/sound/sound_fixture.h"

namespace {

using VimoUtils::Events::MouseEventType;
using VimoUtils::Interface::Video::MovieConfig;

// The demo pack's level of the game.
const demo::games::vowels::VowelsLevel& demoLevel() {
    // Read once and shared; the tests edit the scene and leave the level as it is.
    static const auto level = demo::games::vowels::readVowelsLevelFile(VIMO_DEMO_PACK "/levels/cap1game1.json");
    return level;
}

// `seconds` of silence named like a picture.
engine::AudioClip spoken(const std::string& name, double seconds) {
    return sound_test::clip(name, seconds, 8000, 0.1f);
}

// Plays rounds by finding the wand whose number is the picture's vowel count and clicking it
// through its handler.
class VowelsRoundTest : public gametest::GameFixture {
protected:
    void TearDown() override {
        GameFixture::TearDown();
        engine::Random::setSource(nullptr);
    }
    // The demo scene with a second-long spoken word per picture; `change` edits it before it starts.
    void open(std::function<void(engine::World&)> change = {}) {
        // Seeded before the scene is entered, so the order of the pictures is the same on every
        // run.
        engine::Random::seed(11);
        enterScene("cap1game1", [change](engine::World& w) {
            demo::games::vowels::buildVowelsLevel(w, demoLevel());
            auto* game = w.findObjectOfType<VowelsCountMain>();
            for (const std::string& word : demoLevel().words) game->clips.push_back(spoken(word, 1));
            // The edit comes last, so it sees the finished scene and can take away what the lines
            // above have set up.
            if (change) change(w);
        });
    }
    VowelsSpawner& spawner() { return *world->findObjectOfType<VowelsSpawner>(); }
    VowelsCountMain& game() { return *world->findObjectOfType<VowelsCountMain>(); }
    std::vector<VowelsWandEventListener*> wands() { return world->findObjectsOfType<VowelsWandEventListener>(); }
    // Null while no picture is there or no wand has its number, so it can be asked on every frame
    // while waiting.
    VowelsWandEventListener* findRightWand() {
        if (!spawner().vowelsElement) return nullptr;
        for (auto* w : wands())
            if (w->wandNumber == spawner().vowelsElement->VowelsCount) return w;
        return nullptr;
    }
    // Follows the pointer without a check, so call it only after pictureInPlace has returned true.
    VowelsWandEventListener& rightWand() { return *findRightWand(); }
    // A wand becomes Active when it can be tapped. The right one being Active therefore means the
    // picture is there and can be answered; false means it did not happen within 5 seconds.
    bool pictureInPlace() {
        return runner->runUntil([&] { return findRightWand() && findRightWand()->Active; }, 5);
    }
    static void tap(VowelsWandEventListener& wand) { wand.OnWandClick(&wand.gameObject(), MouseEventType::CLICK); }
};

TEST_F(VowelsRoundTest, ARightAnswerWhileWandsStillRiseSendsEveryWandDownInactive) {
    open();
    ASSERT_TRUE(pictureInPlace());
    // A new round in which the right wand rises first and the others are still on their way up.
    VowelsWandEventListener& right = rightWand();
    // All wands are sent back and get a second to settle, so that they can be raised again at
    // chosen times.
    for (auto* w : wands()) w->DoReset();
    runner->runFor(1);
    // The right wand starts with 0 and the others with 0.3, so it is ready to tap while they are
    // still rising.
    right.Init(0);
    for (auto* w : wands())
        if (w != &right) w->Init(0.3f);
    ASSERT_TRUE(runner->runUntil([&] { return right.Active; }, 1));
    tap(right);
    // Gathers over all frames whether a wand ever became Active. A single look at the end would
    // miss one that was tappable for a moment.
    bool activeOnTheWayDown = false;
    runner->runUntil(
        [&] {
            for (auto* w : wands()) activeOnTheWayDown |= w->Active;
            return activeOnTheWayDown;
        },
        0.9);  // the next picture takes longer than this to come in
    EXPECT_FALSE(activeOnTheWayDown);
    // Back at its default height, so the answer also broke off the rise of the late wands.
    for (auto* w : wands()) EXPECT_FLOAT_EQ(w->transform().position().y, w->defaultPosition.y) << w->wandNumber;
}

TEST_F(VowelsRoundTest, FivePicturesNeverTwiceThenTheElfCheersAndTwoSecondsLaterTheGameIsWon) {
    open();
    std::set<std::string> asked;
    for (int picture = 1; picture <= demoLevel().picturesAsked; ++picture) {
        ASSERT_TRUE(pictureInPlace()) << picture;
        asked.insert(spawner().currentAskedElement);
        EXPECT_EQ(spawner().asked, picture);
        tap(rightWand());
        // No frame runs between the tap and this look, so the tap itself has to make all wands
        // inactive, the right one included.
        for (auto* w : wands()) EXPECT_FALSE(w->Active) << "no tap until the next picture's wands are up";
    }
    // Five names in a set prove that no picture came twice. The number is fixed here while the
    // loop follows the level, so both must change together.
    EXPECT_EQ(asked.size(), 5u);
    auto& elf = *world->find("Elf")->getComponent<VimoUtils::Visual::ObjectSequence>();
    // The elf's child 1 is the cheering look. The spawner is finished by then, but the game sets
    // its own gameIsDead only two seconds later.
    ASSERT_TRUE(runner->runUntil([&] { return elf.CurrentChildIndex() == 1; }, 3));
    EXPECT_TRUE(spawner().gameIsDead);
    const double cheeredAt = world->time().time;
    ASSERT_TRUE(runner->runUntil([&] { return game().gameIsDead; }, 3));
    EXPECT_NEAR(world->time().time - cheeredAt, 2, 0.1);
    ASSERT_TRUE(MovieConfig::lastInstance);
    EXPECT_EQ(MovieConfig::lastInstance->targetMovie, "c1o1g.mp4");
    // Five right answers leave all three lives.
    EXPECT_EQ(game().lifeHud->currentLifes(), 3);
}

TEST_F(VowelsRoundTest, RelistenPlaysTheWordAgainOnlyOnceItHasEnded) {
    open();
    ASSERT_TRUE(runner->runUntil([&] { return demo::games::taskSaid(*world); }, 10));
    // The word comes only after the instruction, so the clip is still null for a moment when the
    // instruction has ended.
    ASSERT_TRUE(runner->runUntil([&] { return game().toListenSoundClip != nullptr; }, 1));
    auto manager = VimoUtils::Sound::SoundManager::getInstance();
    auto voices = [&] { return manager->getAudibleSoundsByLayer(VimoUtils::Sound::SoundManager::VOICE).size(); };
    EXPECT_EQ(voices(), 1u);
    EXPECT_EQ(game().toListenSoundClip->Name(), spawner().currentAskedElement);
    game().askAgain();
    // Still one voice: asking again while the word is playing does not lay a second one over it.
    EXPECT_EQ(voices(), 1u);
    // The spoken words last one second, so after 1.2 the first has ended and can be started anew.
    runner->runFor(1.2);
    EXPECT_FALSE(manager->IsPlaying(game().toListenSoundClip));
    game().askAgain();
    EXPECT_TRUE(manager->IsPlaying(game().toListenSoundClip));
}

// Each case opens the scene afresh with one thing changed and plays on until its message is
// logged.
TEST_F(VowelsRoundTest, MissingReferencesAndTooManyPicturesFailWithTheirMessages) {
    const struct {
        const char* what;
        std::function<void(engine::World&)> change;
        const char* message;
    } cases[] = {
        {"spawner", [](engine::World& w) { w.findObjectOfType<VowelsCountMain>()->vowelsSpanwer = nullptr; },
         "vowelsSpanwer is not assigned!"},
        {"template", [](engine::World& w) { w.findObjectOfType<VowelsSpawner>()->vowelsElementTemplate = nullptr; },
         "Please assign vowelsElementTemplate reference!"},
        {"pictures",
         [](engine::World& w) { w.findObjectOfType<VowelsSpawner>()->toAsk = demoLevel().words.size() + 1; },
         "No more numbers left, should use randomRule.Reset maybe?"},
    };
    for (const auto& [what, change, message] : cases) {
        SCOPED_TRACE(what);
        // The capture lives as long as the test, so it is cleared to keep the messages of the case
        // before out of this one.
        log.clear();
        open(change);
        // With one picture more than there are words, the last draw finds nothing left, which
        // takes a right answer for every word first. The loop allows words + 1 turns and stops as
        // soon as the message is there; a turn without a picture still lets time pass.
        for (int i = 0;
             i <= static_cast<int>(demoLevel().words.size()) && !log.has(engine::LogKind::Exception, message); ++i)
            if (pictureInPlace()) tap(rightWand());
        EXPECT_TRUE(log.has(engine::LogKind::Exception, message));
    }
    auto& lone = addTo<VowelsSpawner>("LoneSpawner");
    try {
        // Called directly and not by the engine, so the exception reaches the test itself and does
        // not have to be read from the log.
        lone.OnWandClick(wands().front());
        ADD_FAILURE() << "a tap without a picture is a programming error";
    } catch (const VimoUtils::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "vowelsElement is null!");
    }
}

}  // namespace
