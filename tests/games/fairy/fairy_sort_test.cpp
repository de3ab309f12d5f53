// The fairy game's rules in a small scene of plain cards: the fly-in, good and bad taps, levels and
// the end of the game, and its controller's sounds, hearts and end.
#include "src/games/fairy/fairy_sort.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/animator.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/fairy/fairy_element.h"
#include "src/games/fairy/fairy_main.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_manager.h"
#include "src/visual/vimo_grayscale.h"
#include "tests/interface/game/support/game_fixture.h"
#include "tests/sound/sound_fixture.h"

namespace {

using MouseEventType = VimoUtils::Events::MouseEventType;
using VimoUtils::Visual::ObjectSequence;
using VimoUtils::Visual::VIMOGrayscale;

// Pictures for each look of a card. A game takes five good cards with five different pictures, so
// fewer than five would make the winning test impossible.
constexpr int kPictures = 6;
// Off to the left of the cards' places, which start at x 0, so a card found here must have flown
// here.
const engine::Vec3 kFairy{-5, 0, 0};

engine::AudioClip tone(const std::string& name, double seconds) { return sound_test::clip(name, seconds, 8000, 0.5f); }

class FairySortTest : public gametest::GameFixture {
protected:
    void TearDown() override {
        // The scripted source is shared state. Left in place, it would go on answering the next
        // test's draws.
        engine::Random::setSource(nullptr);
        GameFixture::TearDown();
    }

    // `cards` cards below the view; the first random answers choose the levels (see getLevelsSequence:
    // draws 0 and 3 go to level 1, 1 and 4 to level 2, 2 to level 3).
    void open(int cards, std::initializer_list<int> levelDraws, double goodSoundSeconds = 0.2) {
        // The numbers are queued in the order given and must be in place before the scene starts,
        // because the first draws taken decide how many good cards the levels get.
        auto source = std::make_unique<engine::ScriptedRandomSource>(3);
        for (int v : levelDraws) source->pushInt(v);
        engine::Random::setSource(std::move(source));
        enterScene("cap1game4", [this, cards, goodSoundSeconds](engine::World& w) {
            auto& game = w.createObject("FairyGame");
            // Kept inactive while it is put together and activated in one go further down, so its
            // components start with the cards, places, hearts and sounds already set.
            game.setActive(false);
            sort = &game.addComponent<FairySort>();
            auto& fairy = w.createObject("Fairy").addComponent<engine::Animator>();
            // Both states must exist on the animator, since the tests read the fairy's reaction
            // from the state it is in.
            for (const char* state : {FairySort::GOOD_STATE, FairySort::BAD_STATE}) fairy.addState(state, 1);
            sort->fairyAnimator = &fairy;
            sort->targetToMove = kFairy;
            for (int i = 0; i < cards; ++i) {
                // Card i starts at (2i, -8) and lands at (2i, 1), so it flies straight up. There
                // must be as many places as cards, or the game refuses to start.
                sort->points.push_back({static_cast<float>(i) * 2, 1, 0});
                sort->elementsSequence.emplace_back(card(w, i));
            }
            auto& hearts = w.createObject("Hearts");
            // Inactive until the list of hearts is filled, for the same reason as the game object.
            // Three hearts give the three lives the tests count down from.
            hearts.setActive(false);
            auto& lives = hearts.addComponent<VimoUtils::GameUtil::LifeHUD>();
            for (int i = 0; i < 3; ++i)
                lives.hearts.emplace_back(
                    w.createObject("Heart", &hearts.transform()).addComponent<engine::SpriteRenderer>());
            hearts.setActive(true);
            main = &game.addComponent<FairyMain>();
            main->lifeHud = &lives;
            main->fairySortController = sort;
            main->_elementGoodClick = tone("good", goodSoundSeconds);
            main->_elementBadClick = tone("bad", 0.2);
            main->_elementPickupClip = tone("pickup", 0.2);
            game.setActive(true);
            // Results are recorded in the order they arrive. The list shows both whether a tap was
            // judged and how, and the counter would reveal an end reported twice.
            sort->ShapeClickEvent.add([this](bool good) { clicks.push_back(good); });
            sort->OnGameDoneEvent.add([this] { ++gamesDone; });
        });
        runner->step();  // the scene's components start
    }

    // Builds a card whose child order matters: the bad look is child 0, the good look child 1 and
    // the decoration child 2. cards(), goodPicture() and decorated() read these by index, so a
    // child added earlier would break them.
    static FairyElement& card(engine::World& w, int index) {
        auto& object = w.createObject("Card" + std::to_string(index));
        object.transform().setPosition({static_cast<float>(index) * 2, -8, 0});
        object.addComponent<engine::SpriteRenderer>();
        object.addComponent<engine::BoxCollider2D>();
        auto& element = object.addComponent<FairyElement>();
        for (const char* look : {"Bad", "Good"}) {
            auto& state = w.createObject(look, &object.transform());
            auto& pictures = state.addComponent<ObjectSequence>();
            for (int p = 0; p < kPictures; ++p)
                pictures.children.emplace_back(w.createObject(look + std::to_string(p), &state.transform()));
            for (auto& picture : pictures.children) picture->addComponent<engine::SpriteRenderer>();
            element.children.emplace_back(state);
        }
        // Made last so that it becomes the third child. It is left out of element.children,
        // because it is no look the card can switch to.
        w.createObject("Decoration", &object.transform()).addComponent<engine::SpriteRenderer>();
        return element;
    }

    // Sorts the cards by the look they show now, so the answer changes from level to level. Cards
    // already collected are still included, and a caller that needs a fresh one must filter them
    // out.
    std::vector<FairyElement*> cards(bool good) const {
        std::vector<FairyElement*> out;
        for (const auto& c : sort->elementsSequence)
            if ((c->CurrentChildIndex() == 1) == good) out.push_back(c.get());
        return out;
    }
    static bool colliderOn(const FairyElement& c) {
        return c.gameObject().getComponent<engine::Collider2D>()->enabled();
    }
    static bool decorated(const FairyElement& c) { return c.transform().child(2)->gameObject().activeSelf(); }
    std::string goodPicture(const FairyElement& c) const {
        return c.children[1]->getComponent<ObjectSequence>()->CurrentChild()->name();
    }
    // Calls the game's handler directly, past the pointer and the collider. A card with its
    // collider off can still be clicked this way, so the tests check the collider separately.
    void click(FairyElement& c) { sort->elementHandleClick(&c, MouseEventType::CLICK); }
    // Waits up to three seconds for taps to be allowed. This serves after a fly-in and also after
    // a good card has reached the fairy.
    bool landed() const {
        return runner->runUntil([&] { return sort->CanClick; }, 3);
    }

    FairySort* sort = nullptr;
    FairyMain* main = nullptr;
    std::vector<bool> clicks;
    int gamesDone = 0;
};

TEST_F(FairySortTest, CardsFlyInOneAfterAnotherAndTapsWaitUntilTheLastHasLanded) {
    open(4, {0, 0, 1, 1, 2});  // levels 2, 2, 1
    // Read after open() has already made a step, which is one reason why the landing time below is
    // compared with a tolerance.
    const double openedAt = world->time().time;
    // Draws 0 and 0 give the first level two good cards, 1 and 1 give the second two, and 2 gives
    // the third one.
    EXPECT_EQ(sort->goodElementsSequence, (std::vector<int>{2, 2, 1}));
    EXPECT_EQ(sort->toAsk, 3);
    EXPECT_EQ(cards(true).size(), 2u);
    EXPECT_EQ(sort->elementsStartPositions[0], (engine::Vec3{0, -8, 0}));

    // At 0.2 s the first card is on its way and the last has not left (it waits 0.3 s).
    runner->runFor(0.2);
    EXPECT_GT(sort->elementsSequence[0]->transform().position().y, -8.f);
    EXPECT_EQ(sort->elementsSequence[3]->transform().position().y, -8.f);
    click(*cards(true).front());
    EXPECT_FALSE(sort->CanClick);
    EXPECT_TRUE(clicks.empty()) << "a tap while the cards fly in does nothing";

    // The last card lands at 0.3 + 0.5 s.
    runner->runFor(0.4);
    EXPECT_FALSE(sort->CanClick);
    ASSERT_TRUE(landed());
    EXPECT_NEAR(world->time().time - openedAt, 0.8, 0.15);
    // Compared exactly, so a flight must end by setting the place itself and not merely close to
    // it.
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(sort->elementsSequence[k]->transform().position(), sort->points[k]);
}

TEST_F(FairySortTest, AGoodCardSwellsFliesToTheFairyAndBlocksTapsOnTheWay) {
    open(4, {0, 0, 1, 1, 2});
    ASSERT_TRUE(landed());
    FairyElement& good = *cards(true).front();
    click(good);
    EXPECT_EQ(clicks, std::vector<bool>{true});
    EXPECT_FALSE(sort->CanClick);
    EXPECT_FALSE(colliderOn(good));
    // This card was not touched before, so its tap can only be dropped because the good one is
    // still flying.
    click(*cards(false).front());
    EXPECT_EQ(clicks.size(), 1u) << "taps wait while the good card is on its way";

    // The swelling is over before the card arrives and its final scale is 0, so the largest scale
    // has to be tracked step by step.
    float biggest = 0;
    runner->runUntil(
        [&] {
            biggest = std::max(biggest, good.transform().localScale().x);
            return sort->goodAnswers == 1;
        },
        1);
    EXPECT_GE(biggest, 1.1f - 1e-4f);
    EXPECT_TRUE(good.collected);
    EXPECT_TRUE(sort->fairyAnimator->isInState(FairySort::GOOD_STATE));
    ASSERT_TRUE(landed());
    EXPECT_EQ(good.transform().position(), kFairy);
    EXPECT_EQ(good.transform().localScale().x, 0.f);
    EXPECT_FALSE(decorated(good));
    // This level has two good cards and one has been taken, so it does not count as finished yet.
    EXPECT_EQ(sort->asked, 0);
}

TEST_F(FairySortTest, ABadCardTurnsGreyAndDeadUntilTheNextLevelResetsIt) {
    open(3, {0, 1, 1, 1, 1});  // levels 1, 4: the first level has one good card
    // The draws give 1, 4 and 0. With three cards the second level can hold only 3, so the surplus
    // card moves on and the levels become 1, 3 and 1.
    EXPECT_EQ(sort->goodElementsSequence, (std::vector<int>{1, 3, 1})) << "no level asks for more than 3 cards";
    ASSERT_TRUE(landed());
    FairyElement& bad = *cards(false).front();
    click(bad);
    EXPECT_EQ(clicks, std::vector<bool>{false});
    // Unlike a good card, a bad one does not fly anywhere, so the other cards can be tapped at
    // once.
    EXPECT_TRUE(sort->CanClick);
    EXPECT_FALSE(colliderOn(bad));
    EXPECT_TRUE(sort->fairyAnimator->isInState(FairySort::BAD_STATE));
    const auto sprites = bad.gameObject().getComponentsInChildren<engine::SpriteRenderer>(true);
    // The search takes in the hidden looks too, so equal counts mean that the whole card is grey
    // and not just the picture on show.
    EXPECT_EQ(bad.gameObject().getComponentsInChildren<VIMOGrayscale>(true).size(), sprites.size());
    EXPECT_EQ(main->lifeHud->currentLifes(), 2);

    // The one good card ends the level; the cards come back from below, in colour, and fly in again.
    click(*cards(true).front());
    runner->runFor(0.3);
    for (const auto& c : sort->elementsSequence) EXPECT_FALSE(colliderOn(*c)) << "the level is complete";
    // stepIndex is 0 before a level starts and 1 during the first, so 2 means that the second has
    // begun.
    ASSERT_TRUE(runner->runUntil([&] { return sort->stepIndex == 2; }, 2));
    EXPECT_FALSE(sort->CanClick) << "the new level's fly-in blocks taps too";
    for (std::size_t k = 0; k < 3; ++k) {
        const FairyElement& c = *sort->elementsSequence[k];
        // The cards start from y -8, so below -7 they have been put back and have hardly begun to
        // fly. Their colliders, decoration, size and colour must already be restored at this
        // point.
        EXPECT_LT(c.transform().position().y, -7.f);
        EXPECT_TRUE(colliderOn(c));
        EXPECT_TRUE(decorated(c));
        EXPECT_EQ(c.transform().localScale().x, 1.f);
        EXPECT_TRUE(c.gameObject().getComponentsInChildren<VIMOGrayscale>(true).empty());
    }
    // The second level asks for three good cards and there are three in the scene, so no bad one
    // is left.
    EXPECT_EQ(cards(true).size(), 3u);
}

TEST_F(FairySortTest, FiveDifferentGoodCardsWinOnceTheGoodSoundHasEnded) {
    open(4, {0, 0, 1, 1, 1}, 3.0);  // levels 2 and 3; a long good sound
    std::set<std::string> pictures;
    int taken = 0;
    double lastTapAt = 0;
    while (taken < 5) {
        ASSERT_TRUE(landed()) << taken;
        FairyElement* good = nullptr;
        // Collected cards still show their good look, so they are skipped by their flag and their
        // collider. Without this the loop could tap a card that is already gone.
        for (FairyElement* c : cards(true))
            if (!c->collected && colliderOn(*c)) good = c;
        ASSERT_TRUE(good);
        pictures.insert(goodPicture(*good));
        click(*good);
        lastTapAt = world->time().time;
        ++taken;
        // No wait after the fifth card, since the game is then over and need not open for taps
        // again.
        if (taken < 5) runner->runUntil([&] { return sort->CanClick; }, 3);
    }
    EXPECT_EQ(pictures.size(), 5u) << "no good picture comes twice in a game";
    // The rules report the end while the three-second sound still plays. The controller marks the
    // game as over later, once the sound has ended, which is why the two are awaited separately.
    ASSERT_TRUE(runner->runUntil([&] { return gamesDone == 1; }, 3));
    EXPECT_EQ(sort->asked, 2);
    EXPECT_FALSE(main->gameIsDead) << "the good sound still plays";
    EXPECT_TRUE(main->isAnySoundPlaying());
    ASSERT_TRUE(runner->runUntil([&] { return main->gameIsDead; }, 3));
    EXPECT_FALSE(main->isAnySoundPlaying());
    EXPECT_EQ(VimoUtils::Interface::DebugUtils::DebugBuildGameEndState::lastState, 1);
    // The sound began with the last tap, so the end may not come sooner than three seconds after
    // it. One step is allowed for, because time moves in whole steps.
    EXPECT_GE(world->time().time, lastTapAt + 3.0 - kStep);
}

TEST_F(FairySortTest, TheThirdBadTapLosesAndLaterTapsAreIgnored) {
    open(6, {0, 0, 1, 1, 2});  // levels 2, 2, 1: four bad cards in the first
    ASSERT_TRUE(landed());
    // Taken once before the taps, so the three clicks go to three different cards. The level has
    // two good cards out of six, which leaves four bad ones to choose from.
    const auto bad = cards(false);
    for (int i = 0; i < 3; ++i) click(*bad[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(main->gameIsDead);
    EXPECT_EQ(VimoUtils::Interface::DebugUtils::DebugBuildGameEndState::lastState, 0);
    EXPECT_EQ(main->lifeHud->currentLifes(), 0);
    click(*cards(true).front());
    // The three entries are the bad taps. A fourth would mean that the good card was still judged
    // after the loss.
    EXPECT_EQ(clicks.size(), 3u) << "no tap is taken after the end";
    EXPECT_FALSE(sort->CanClick);
}

TEST_F(FairySortTest, CardsWithoutOnePlaceEachAreRefused) {
    // Must exist before the scene is entered, so that an exception logged while the game starts is
    // caught.
    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
    enterScene("cap1game4", [this](engine::World& w) {
        auto& game = w.createObject("FairyGame");
        game.setActive(false);
        sort = &game.addComponent<FairySort>();
        sort->elementsSequence.emplace_back(card(w, 0));
        sort->elementsSequence.emplace_back(card(w, 1));
        // One place for two cards. The mismatch is reported as a logged exception when the game
        // starts, and stepIndex staying at 0 shows that no level was begun.
        sort->points.push_back({});
        game.setActive(true);
    });
    runner->step();
    EXPECT_TRUE(log.has(engine::LogKind::Exception, "one place per card"));
    EXPECT_EQ(sort->stepIndex, 0);
}

}  // namespace
