// The letter choice game in its demo scene: how sets are dealt (never unwinnable), taps on cards that
// are still fading in, hover on dissolved cards, and a set with two right cards.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "content/demo/games/game_instruction.h"
#include "content/demo/games/game_table.h"
#include "content/demo/games/letters/letter_choose_scene.h"
#include "content/demo/games/star_burst.h"
#include "engine/core/random.h"
#include "engine/physics/animator.h"
#include "src/games/letters/a_letter_choose.h"
#include "src/games/letters/a_letter_element.h"
#include "src/games/letters/a_letter_head_manager.h"
#include "src/games/letters/a_letter_sequence.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_manager.h"
#include "src/visual/dissolve_effect.h"
#include "tests/interface/game/support/game_fixture.h"
#include "tests/sound/sound_fixture.h"

namespace {

// The demo pack's level of the game.
const demo::games::letters::LetterChooseLevel& demoLevel() {
    static const auto level = demo::games::letters::readLetterChooseLevelFile(VIMO_DEMO_PACK "/levels/cap1game5.json");
    return level;
}

using VimoUtils::Events::MouseEventType;
using VimoUtils::Interface::Video::MovieConfig;

// The clip carries the word as its name, which lets the tests tell from the list of sounds which
// word is being spoken.
engine::AudioClip spoken(const std::string& name) { return sound_test::clip(name, 1.0, 8000, 0.1f); }

class LetterChooseTest : public gametest::GameFixture {
protected:
    void TearDown() override {
        GameFixture::TearDown();
        engine::Random::setSource(nullptr);
    }
    void open(unsigned seed = 3) {
        engine::Random::seed(seed);
        enterScene(demo::games::letters::kLetterChoose.scene, [](engine::World& w) {
            demo::games::letters::buildLetterChooseLevel(w, demoLevel());
            auto* game = w.findObjectOfType<A_LetterChoose>();
            for (const auto* words : {&demoLevel().rightWords, &demoLevel().wrongWords})
                for (const std::string& word : *words) game->clips.push_back(spoken(word));
            game->elementGoodClickClip = spoken("good");
            game->elementBadClickClip = spoken("bad");
        });
        // The cards are dealt once the game's task has been said.
        ASSERT_TRUE(runner->runUntil([&] { return demo::games::taskSaid(*world); }, 10));
        runner->step();
    }
    A_LetterSequence& sequence() { return *world->findObjectOfType<A_LetterSequence>(); }
    A_LetterChoose& game() { return *world->findObjectOfType<A_LetterChoose>(); }
    // Every card has faded in (or the game is over).
    bool cardsReady() {
        return runner->runUntil(
            [&] {
                if (game().gameIsDead) return true;
                for (const auto& card : sequence().letterElements)
                    if (card->InTransition() || !card->captureMouseEvents) return false;
                return true;
            },
            5);
    }
    int rightCards() {
        int count = 0;
        for (const auto& card : sequence().letterElements) count += card->isGoodElement ? 1 : 0;
        return count;
    }
    A_LetterElement* firstCard(bool good) {
        for (const auto& card : sequence().letterElements)
            if (card->isGoodElement == good && card->captureMouseEvents) return card.get();
        return nullptr;
    }
    static void tap(A_LetterElement& card) { card.OnElementClick(&card, MouseEventType::CLICK); }
    std::set<std::string> playing() {
        std::set<std::string> names;
        for (const auto& sound : VimoUtils::Sound::SoundManager::getInstance()->getAudibleSounds())
            if (sound->isPlaying()) names.insert(sound->Name());
        return names;
    }
    // Deals a set with the random draws given first.
    void dealWith(std::initializer_list<int> draws) {
        auto scripted = std::make_unique<engine::ScriptedRandomSource>(5);
        for (int draw : draws) scripted->pushInt(draw);
        engine::Random::setSource(std::move(scripted));
        sequence().LoadSet();
    }
};

class LetterChooseSeeds : public LetterChooseTest, public ::testing::WithParamInterface<unsigned> {};

// Each set has as many different right cards as it asks for, no set asks for more right pictures than
// are left, every right picture is shown once, and the game is won.
TEST_P(LetterChooseSeeds, PlayedRightEndsWonWithEachRightPictureShownOnce) {
    open(GetParam());
    std::multiset<std::string> shown;
    for (int sets = 0; !game().gameIsDead && sets < 20; ++sets) {
        ASSERT_TRUE(cardsReady());
        if (game().gameIsDead) break;
        ASSERT_EQ(rightCards(), sequence().goodToBe);
        ASSERT_GE(sequence().goodToBe, 1);
        for (const auto& card : sequence().letterElements)
            if (card->isGoodElement) shown.insert(card->ShownWord());
        while (A_LetterElement* card = firstCard(true)) tap(*card);
        runner->step();
    }
    EXPECT_TRUE(game().gameIsDead);
    EXPECT_EQ(MovieConfig::lastInstance ? MovieConfig::lastInstance->targetMovie : "", "c1o5g.mp4");
    EXPECT_EQ(shown.size(), demoLevel().rightWords.size());
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), shown.size());
    EXPECT_FALSE(log.has(engine::LogKind::Exception, "No more numbers left"));
}

// The upper bound of Range is excluded, so the seeds are 1 to 40.
INSTANTIATE_TEST_SUITE_P(Seeds, LetterChooseSeeds, ::testing::Range(1u, 41u));

// The round of cards runs out in the middle of a set: the second right card is another card.
TEST_F(LetterChooseTest, ACardRoundEndingMidSetStillGivesTwoDifferentRightCards) {
    open();
    ASSERT_TRUE(cardsReady());
    auto& cards = *sequence().sequenceElementRandomizer->randomRule;
    cards.Reset();
    // With cards 0, 1 and 2 blocked, card 3 is the last one the round can still give.
    for (int card : {0, 1, 2}) cards.addBlock(card);
    // Two right cards; the first is card 3, the last of the round; then card 3 is drawn again.
    dealWith({2, 3, 3});
    EXPECT_EQ(sequence().goodToBe, 2);
    EXPECT_EQ(rightCards(), 2);
    EXPECT_TRUE(sequence().letterElements[3]->isGoodElement);
}

TEST_F(LetterChooseTest, ASetNeverAsksForMoreRightCardsThanRightPicturesAreLeft) {
    open();
    ASSERT_TRUE(cardsReady());
    auto& pictures = *sequence().goodElementChildRandomizer->randomRule;
    pictures.Reset();
    for (int picture = 1; picture < static_cast<int>(demoLevel().rightWords.size()); ++picture)
        pictures.addBlock(picture);
    dealWith({2});
    EXPECT_EQ(sequence().goodToBe, 1);
    EXPECT_EQ(rightCards(), 1);
    EXPECT_EQ(sequence().rightPicturesLeft(), 0);
    EXPECT_FALSE(log.has(engine::LogKind::Exception, "No more numbers left"));
}

TEST_F(LetterChooseTest, TapsWhileFadingInAndHoverOverADissolvedCardDoNothing) {
    open();
    A_LetterElement& fading = *sequence().letterElements[0];
    // open() ran a single step, so the cards are still on their way in. If this failed, the tap
    // below would not be testing the fade.
    ASSERT_TRUE(fading.InTransition());
    tap(fading);
    runner->step();
    EXPECT_EQ(sequence().itemsFound, 0);
    EXPECT_EQ(game().lifeHud->currentLifes(), 3);
    EXPECT_TRUE(playing().empty());

    ASSERT_TRUE(cardsReady());
    A_LetterElement& wrong = *firstCard(false);
    tap(wrong);
    // The wait runs until the dissolve is over, so the checks below meet a card that is fully
    // gone, with an amount of 1.
    ASSERT_TRUE(runner->runUntil([&] { return !wrong.InTransition(); }, 3));
    EXPECT_FLOAT_EQ(wrong.desintegrationFX->amount(), 1);
    // Silences what the first tap started, so a sound heard after this can come only from the
    // hover or the second tap.
    VimoUtils::Sound::SoundManager::getInstance()->StopAll();
    wrong.OnElementClick(&wrong, MouseEventType::ENTER);
    tap(wrong);
    runner->step();
    EXPECT_TRUE(playing().empty()) << "a dissolved card neither speaks nor answers";
    // Three lives less one for the first tap; the tap on the dissolved card took none.
    EXPECT_EQ(game().lifeHud->currentLifes(), 2);

    // A card that is there speaks its word under the finger and is quiet once the finger leaves.
    A_LetterElement* there = firstCard(false) ? firstCard(false) : firstCard(true);
    // A wrong card is preferred, and a right one serves when the dissolved card was the only wrong
    // one in the set.
    there->OnElementClick(there, MouseEventType::ENTER);
    runner->step();
    EXPECT_EQ(playing(), std::set<std::string>{there->ShownWord()});
    there->OnElementClick(there, MouseEventType::EXIT);
    runner->step();
    EXPECT_TRUE(playing().empty());
}

TEST_F(LetterChooseTest, WithTwoRightCardsTheFirstGivesStarsAndTheSetEndsOnlyAfterTheSecond) {
    open();
    ASSERT_TRUE(cardsReady());
    // The new deal starts another fade, so the cards must be waited for again before a tap counts.
    dealWith({2});
    ASSERT_TRUE(cardsReady());
    ASSERT_EQ(rightCards(), 2);
    tap(*firstCard(true));
    runner->step();
    EXPECT_EQ(playing(), std::set<std::string>{"good"});
    EXPECT_EQ(world->findObjectsOfType<demo::games::StarBurst>().size(), 1u);
    EXPECT_EQ(sequence().itemsFound, 1);
    // Time passes here to catch a set that would end late, after the first right card alone.
    runner->runFor(2);
    EXPECT_TRUE(firstCard(false)->captureMouseEvents) << "the set goes on";
    EXPECT_NE(A_LetterHeadManager::Instance()->headAnimation->currentState(), A_LetterSequence::HEAD_GOOD);

    // The first right card no longer captures the mouse, so this finds the second. The answer is
    // checked without a step, as the head and the cards change within the tap, and the found count
    // is already back at 0.
    tap(*firstCard(true));
    EXPECT_EQ(A_LetterHeadManager::Instance()->headAnimation->currentState(), A_LetterSequence::HEAD_GOOD);
    for (const auto& card : sequence().letterElements) EXPECT_FALSE(card->captureMouseEvents) << "all dissolve";
    EXPECT_EQ(sequence().itemsFound, 0);
}

TEST_F(LetterChooseTest, ThreeWrongCardsLoseTheGame) {
    open();
    ASSERT_TRUE(cardsReady());
    dealWith({1});  // one right card, three wrong ones
    ASSERT_TRUE(cardsReady());
    for (int wrong = 0; wrong < 3; ++wrong) {
        tap(*firstCard(false));
        EXPECT_EQ(A_LetterHeadManager::Instance()->headAnimation->currentState(), A_LetterSequence::HEAD_BAD);
    }
    EXPECT_TRUE(game().gameIsDead);
    EXPECT_EQ(game().lifeHud->currentLifes(), 0);
    EXPECT_TRUE(log.has(engine::LogKind::Log, "END GAME BAD!"));
    runner->runFor(VimoUtils::GameUtil::LifeHUD::kHeartGoingSeconds + 0.1);  // the last heart is seen going
    EXPECT_EQ(MovieConfig::lastInstance ? MovieConfig::lastInstance->targetMovie : "", "c1o5b.mp4");
}

}  // namespace
