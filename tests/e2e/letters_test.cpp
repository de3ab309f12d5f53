// The two letter picture games in the whole product, headless, as a child plays them: from the first
// chapter's playlist through each game's introduction, by taps and pointer moves on the screen, to the
// end video and the way on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/demo/games/game_instruction.h"
#include "content/demo/games/game_table.h"
#include "content/demo/games/letters/letter_choose_driver.h"
#include "content/demo/games/letters/letter_choose_scene.h"
#include "content/demo/games/letters/letter_sort_driver.h"
#include "content/demo/games/letters/letter_sort_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/platform_services.h"
#include "engine/render/camera.h"
#include "src/games/letters/a_letter_choose.h"
#include "src/games/letters/a_letter_element.h"
#include "src/games/letters/a_letter_sequence.h"
#include "src/games/letters/l_fruit_element_sequence.h"
#include "src/games/letters/l_letter_choose.h"
#include "src/games/letters/l_letter_sequence_spawner.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_manager.h"
#include "tests/e2e/support/game_road.h"

namespace {

namespace letters = demo::games::letters;

// The demo pack's level of the letter choice game.
const letters::LetterChooseLevel& chooseLevel(engine::World& world) {
    // Read on the first call and kept for the whole process; the world passed later no longer
    // matters.
    static const auto level = letters::readLetterChooseLevelFile(
        engine::platform::PlatformServices::of(world).folders().assets / "levels/cap1game5.json");
    return level;
}

// The demo pack's level of the letter sorting game.
const letters::LetterSortLevel& sortLevel(engine::World& world) {
    static const auto level = letters::readLetterSortLevelFile(
        engine::platform::PlatformServices::of(world).folders().assets / "levels/cap1game6.json");
    return level;
}

struct GamePlayed : e2etest::GameEnd {
    // Set only when playToEnd() hands back the game. The tests assert it first, so the other
    // fields are not compared after a run that did not finish.
    bool ended = false;
    int answers = -1;  // right answers of the sorting game
};

// Words spoken right now.
std::vector<std::string> voicesPlaying() {
    std::vector<std::string> names;
    // Sounds that are audible but not playing are left out. The hover tests compare the whole
    // list, so a single expected name also proves that the word before it has stopped.
    for (const auto& sound : VimoUtils::Sound::SoundManager::getInstance()->getAudibleSounds())
        if (sound->isPlaying()) names.push_back(sound->Name());
    return names;
}

class LetterChooseE2E : public e2etest::GameRoad, public ::testing::WithParamInterface<unsigned> {
protected:
    // The test parameter becomes the seed of the road, so one test body is played once for each
    // value in its instantiation.
    LetterChooseE2E() : GameRoad(GetParam()) {}

    GamePlayed play(letters::LetterChoosePlay slips) {
        GamePlayed record;
        enterAfterIntroduction("c1i5", letters::kLetterChoose.scene);
        if (auto* game =
                playToEnd<A_LetterChoose>(letters::kLetterChoose.scene, letters::letterChooseDriver(slips), 240)) {
            record.ended = true;
            recordEnd(*game, record);
        }
        record.scenesAfter = leaveEndVideo();
        return record;
    }
};

TEST_P(LetterChooseE2E, PlayedRightEndsWonAndGoesOn) {
    const GamePlayed game = play({});
    ASSERT_TRUE(game.ended);
    EXPECT_EQ(game.endVideo, "c1o5g.mp4");
    EXPECT_EQ(game.heartsLeft, chooseLevel(*world).hearts);
    // One "good" for each right word of the level. The number comes from the level file and not
    // from the seed, so it has to hold for all eight runs.
    EXPECT_EQ(soundStarts("good"), static_cast<int>(chooseLevel(*world).rightWords.size()));
    EXPECT_EQ(soundStarts("bad"), 0);
    EXPECT_EQ(log.count(engine::LogKind::Exception, ""), 0);
    ASSERT_FALSE(game.scenesAfter.empty());
    EXPECT_EQ(game.scenesAfter.front(), "VideoPlayer");
}

INSTANTIATE_TEST_SUITE_P(Seeds, LetterChooseE2E, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

// A suite of its own, so that its test runs with the single seed given below and not with the
// eight of its base class. Playing and recording are inherited unchanged.
class LetterChooseSlipsE2E : public LetterChooseE2E {};

// Every card the child moves over says its word; a wrong card costs a heart and the game is still won.
TEST_P(LetterChooseSlipsE2E, HoverSpeaksEachCardAndAWrongCardCostsAHeart) {
    const GamePlayed game = play({.wrongCards = 2});
    ASSERT_TRUE(game.ended);
    EXPECT_EQ(game.endVideo, "c1o5g.mp4");
    EXPECT_EQ(game.heartsLeft, chooseLevel(*world).hearts - 2);
    EXPECT_EQ(soundStarts("bad"), 2);
    // Starts are added up over the right words. The check is a lower bound, because a word may
    // start again when the pointer comes back to its card.
    int wordsHeard = 0;
    for (const std::string& word : chooseLevel(*world).rightWords) wordsHeard += soundStarts(word);
    EXPECT_GE(wordsHeard, static_cast<int>(chooseLevel(*world).rightWords.size())) << "each right card was heard";
}

INSTANTIATE_TEST_SUITE_P(Seeds, LetterChooseSlipsE2E, ::testing::Values(3u));

// These tests move the pointer themselves instead of handing the game to a driver, so they need it
// stopped at a known moment: cards dealt, nothing answered yet.
class LetterChooseHoverE2E : public e2etest::GameRoad {
protected:
    // Into the game until the first set of cards is dealt and takes the pointer.
    A_LetterSequence* dealtCards() {
        // Each stage that fails gives nullptr: the scene not reached, no sequence in it, the task
        // not said in time, or the cards not ready in time. The tests assert on the pointer before
        // they touch a card.
        if (!enterFromPlaylist("c1i5", letters::kLetterChoose.scene)) return nullptr;
        auto* sequence = world->findObjectOfType<A_LetterSequence>();
        if (!sequence) return nullptr;
        // The first set is dealt once the game's task has been said.
        if (!playWhile(
                letters::kLetterChoose.scene, [&] { return demo::games::taskSaid(*world); }, {}, 10))
            return nullptr;
        // cardsIn() is also true for a sequence without cards, so a frame runs between the end of
        // the task and the first check to let the deal begin.
        step();
        return playWhile(
                   letters::kLetterChoose.scene, [&] { return cardsIn(*sequence); }, {}, 5)
                   ? sequence
                   : nullptr;
    }
    static bool cardsIn(const A_LetterSequence& sequence) {
        // A card is ready when its transition is over and it takes the pointer; one card that
        // fails either condition makes the whole set not ready.
        for (const auto& card : sequence.letterElements)
            if (card->InTransition() || !card->captureMouseEvents) return false;
        return true;
    }
};

// A finger on a card says its word; slid on to the next card it says that one instead; slid off the
// cards it is quiet, and lifted there it answers nothing.
TEST_F(LetterChooseHoverE2E, TheWordUnderTheFingerIsSpokenAndStopsWhenTheFingerLeaves) {
    A_LetterSequence* sequence = dealtCards();
    ASSERT_NE(sequence, nullptr);
    // Cards 1 and 2 are used, so the level must deal at least three.
    A_LetterElement& card = *sequence->letterElements[1];
    // The finger stays down from here to fingerUp() at the end, which makes the moves between them
    // one unbroken slide.
    ASSERT_TRUE(letters::fingerDown(*world, card.transform().position()));
    // Two frames pass after each move before the sounds are read, so that the pointer's new place
    // can reach the cards and the voices.
    step();
    step();
    EXPECT_EQ(voicesPlaying(), std::vector<std::string>{card.ShownWord()});
    // Resting on the card for both frames must not start its word a second time.
    EXPECT_EQ(soundStarts(card.ShownWord()), 1);

    A_LetterElement& next = *sequence->letterElements[2];
    ASSERT_TRUE(letters::fingerSlide(*world, next.transform().position()));
    step();
    step();
    EXPECT_EQ(voicesPlaying(), std::vector<std::string>{next.ShownWord()});

    // The object named "Letter" serves as a spot outside the cards. The finger is also lifted
    // there, so no card lies under it at the release.
    const engine::Vec3 offTheCards = world->find("Letter")->transform().position();
    ASSERT_TRUE(letters::fingerSlide(*world, offTheCards));
    step();
    step();
    EXPECT_TRUE(voicesPlaying().empty());
    ASSERT_TRUE(letters::fingerUp(*world, offTheCards));
    step();
    step();
    // Neither count can be negative, so a sum of 0 means that neither sound started.
    EXPECT_EQ(soundStarts("good") + soundStarts("bad"), 0) << "a finger sliding over cards answers nothing";
    EXPECT_EQ(sequence->itemsFound, 0);
    // The cards must still take the pointer afterwards: sliding over them has not used up the set.
    EXPECT_TRUE(cardsIn(*sequence));
}

// A plain mouse (no button) moved onto a card says its word, as a finger does; moved on to the next
// card it says that one; off the cards it is quiet, and nothing is answered.
TEST_F(LetterChooseHoverE2E, APlainMouseOnACardSaysItsWordWithoutAButton) {
    A_LetterSequence* sequence = dealtCards();
    ASSERT_NE(sequence, nullptr);
    // Cards have world positions while the mouse moves in screen points, so the main camera
    // converts each target. The two frames are part of the move, which lets every check follow
    // directly.
    auto mouseTo = [&](engine::Vec3 point) {
        engine::Input::of(*world).mouseMove(engine::Camera::main(*world)->worldToScreenPoint(point).xy());
        step();
        step();
    };
    A_LetterElement& card = *sequence->letterElements[1];
    mouseTo(card.transform().position());
    EXPECT_EQ(voicesPlaying(), std::vector<std::string>{card.ShownWord()});
    A_LetterElement& next = *sequence->letterElements[2];
    mouseTo(next.transform().position());
    EXPECT_EQ(voicesPlaying(), std::vector<std::string>{next.ShownWord()});
    mouseTo(world->find("Letter")->transform().position());
    EXPECT_TRUE(voicesPlaying().empty());
    EXPECT_EQ(soundStarts("good") + soundStarts("bad"), 0) << "moving over cards answers nothing";
    EXPECT_EQ(sequence->itemsFound, 0);
}

class LetterSortE2E : public e2etest::GameRoad {
protected:
    // `eachFrame` lets a test watch the running game without changing how it is played; left
    // empty, it is skipped.
    GamePlayed play(letters::LetterSortPlay slips, const std::function<void()>& eachFrame = {}) {
        GamePlayed record;
        enterAfterIntroduction("c1i6", letters::kLetterSort.scene);
        if (auto* game = playToEnd<L_LetterChoose>(letters::kLetterSort.scene, letters::letterSortDriver(slips), 240,
                                                   [&](L_LetterChoose& game) {
                                                       // Held back once the game is dead, so the watcher
                                                       // does not judge places and hearts that the ending
                                                       // may already have changed.
                                                       if (!game.gameIsDead && eachFrame) eachFrame();
                                                       return true;
                                                   })) {
            record.ended = true;
            // `asked` is read from the ended game before the end video is left, and compared with
            // the level's picturesAsked.
            record.answers = game->asked;
            recordEnd(*game, record);
        }
        record.scenesAfter = leaveEndVideo();
        return record;
    }
};

TEST_F(LetterSortE2E, EveryPictureSpokenAndSortedRightWinsOnTheCountOfAnswers) {
    const GamePlayed game = play({});
    ASSERT_TRUE(game.ended);
    EXPECT_EQ(game.endVideo, "c1o6g.mp4");
    EXPECT_EQ(game.heartsLeft, sortLevel(*world).hearts);
    EXPECT_EQ(game.answers, sortLevel(*world).picturesAsked);
    EXPECT_EQ(soundStarts("good"), sortLevel(*world).picturesAsked - 1) << "the end cuts the last one";
    EXPECT_EQ(soundStarts("bad"), 0);
    int wordsSpoken = 0;
    // Pictures may come from either list, so the starts of both are added: 6 right and 4 wrong
    // words spoken make 10 pictures. A word listed twice would be counted twice, so the sum relies
    // on lists without repeats. The views point into the level, which lives as long as the
    // process.
    for (const auto& names :
         {std::vector<std::string_view>(sortLevel(*world).rightWords.begin(), sortLevel(*world).rightWords.end()),
          std::vector<std::string_view>(sortLevel(*world).wrongWords.begin(), sortLevel(*world).wrongWords.end())})
        for (std::string_view word : names) wordsSpoken += soundStarts(std::string(word));
    EXPECT_EQ(wordsSpoken, sortLevel(*world).picturesAsked) << "each picture's word as it dropped in";
    ASSERT_FALSE(game.scenesAfter.empty());
    EXPECT_EQ(game.scenesAfter.front(), "VideoPlayer");
}

// After a wrong place the right one still takes the same picture.
TEST_F(LetterSortE2E, AWrongPlaceLeavesTheRightOneLive) {
    int wrongTapsSeen = 0;
    engine::Ref<L_FruitElementSequence> slippedOn;
    bool rightStayedLive = true;
    // The watcher notices a wrong tap by the heart it cost, then looks at once at which of the two
    // places still accept a tap.
    const GamePlayed game = play({.wrongPlaces = 2}, [&] {
        auto* spawner = world->findObjectOfType<L_LetterSequenceSpawner>();
        auto* main = world->findObjectOfType<L_LetterChoose>();
        // Before the scene is set up, or between two pictures, there is nothing to check.
        if (!spawner || !main || !spawner->letterElement) return;
        const int lost = sortLevel(*world).hearts - main->lifeHud->currentLifes();
        // True once for each further heart lost. With 3 hearts and 2 left, `lost` is 1 against 0
        // seen, so the places are checked; in the next call it is 1 against 1 and the check is
        // skipped.
        if (lost > wrongTapsSeen) {
            wrongTapsSeen = lost;
            slippedOn = spawner->letterElement;
            // The order doubles as the index of the right place. There are two places, 0 and 1, so
            // 1 - right is the wrong one.
            const int right = spawner->CurrentOrder();
            auto live = [&](int place) {
                return spawner->clickableElements[static_cast<std::size_t>(place)]
                    ->getComponent<engine::Collider2D>()
                    ->enabled();
            };
            // The right place must have its collider on and the wrong one off. One failed check
            // keeps the flag false, whatever later checks find.
            rightStayedLive = rightStayedLive && live(right) && !live(1 - right);
        }
    });
    ASSERT_TRUE(game.ended);
    // Shows that the check above really ran for both slips; without it, rightStayedLive could pass
    // on its starting value.
    EXPECT_EQ(wrongTapsSeen, 2);
    EXPECT_TRUE(rightStayedLive);
    EXPECT_EQ(game.endVideo, "c1o6g.mp4");
    EXPECT_EQ(game.heartsLeft, sortLevel(*world).hearts - 2);
    EXPECT_EQ(soundStarts("bad"), 2);
    EXPECT_EQ(game.answers, sortLevel(*world).picturesAsked);
    EXPECT_EQ(log.count(engine::LogKind::Log, "BAD!"), 2);
}

}  // namespace
