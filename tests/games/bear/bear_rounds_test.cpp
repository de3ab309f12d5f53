// Rounds of the bear's places in its demo scene: which places are asked, when taps count, the bear's
// way there and home, and the set-up failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/demo/games/bear/bear_scene.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "src/common/exceptions.h"
#include "src/events/mouse_event_system.h"
#include "src/games/bear/asked_questions.h"
#include "src/games/bear/bear.h"
#include "src/games/bear/bear_game_question_manager.h"
#include "src/games/bear/clickable_shape.h"
#include "src/games/bear/set_definition.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_manager.h"
#include "src/visual/dissolve_effect.h"
#include "src/visual/object_sequence.h"
#include "tests/interface/game/support/game_fixture.h"
#include "tests/sound/sound_fixture.h"

namespace {

using VimoUtils::Events::MouseEventType;
using VimoUtils::Interface::Video::MovieConfig;
using VimoUtils::Sound::SoundManager;

// Length given to the clips in the sets' setSounds by open(). It is long enough for a test to
// catch a question while it is still being spoken, and short enough for a full game to fit the
// time limits below.
constexpr double kQuestionSeconds = 1;

engine::AudioClip spoken(const std::string& name, double seconds) {
    return sound_test::clip(name, seconds, 8000, 0.1f);
}

class BearRoundsTest : public gametest::GameFixture {
protected:
    // The random source is shared by the whole process, so the seed set in open() would otherwise
    // carry over into the next test.
    void TearDown() override {
        GameFixture::TearDown();
        engine::Random::setSource(nullptr);
    }
    // The demo scene with second-long questions; `change` edits it before it starts.
    void open(std::function<void(engine::World&)> change = {}) {
        // Seeded before the scene is built, so that draws made while it is built or started repeat
        // from run to run.
        engine::Random::seed(21);
        enterScene(demo::games::bear::kBear.scene, [change](engine::World& w) {
            demo::games::bear::buildBearScene(w);
            for (SetDefinition* set : w.findObjectsOfType<SetDefinition>(true))
                for (engine::AudioClip& clip : set->setSounds) clip = spoken(clip.name(), kQuestionSeconds);
            // Runs after the clips have been swapped, so a test's edit sees the finished scene and
            // has the last word on it.
            if (change) change(w);
        });
    }
    // Dereferences the search result unchecked, so this may be called only after open() has
    // brought in a scene with a manager.
    BearGameQuestionManager& game() { return *world->findObjectOfType<BearGameQuestionManager>(); }
    // The set being played now. The answer changes as the game moves on and may be null before the
    // first set is chosen, so a test that compares sets must keep the earlier pointer itself.
    SetDefinition* set() { return game().setDefinition.get(); }
    Bear& bear() { return *Bear::Instance(); }
    // Looks in the current set only. The same place name can occur in two sets, so the result
    // belongs to the set that was current at the call.
    ClickableShape* placeNamed(const std::string& name) {
        for (auto& place : set()->clickableShapes)
            if (place->ShapePlaceString == name) return place.get();
        return nullptr;
    }
    // Needs a question to have been asked: placeNamed() gives null when no place bears
    // askedString, and that null would be dereferenced here. The tests wait for a question first.
    ClickableShape& right() { return *placeNamed(set()->askedString); }
    // Picks the first place that is not the answer and is less than half dissolved, so a place
    // already judged wrong and faded is passed over. Running out of places throws, which fails the
    // test with a message instead of a null dereference.
    ClickableShape& wrong() {
        for (auto& place : set()->clickableShapes)
            if (place->ShapePlaceString != set()->askedString && place->desintegrationFX->amount() < 0.5f)
                return *place;
        throw std::logic_error("no wrong place left");
    }
    // Steps the world until a tap on a place would be judged, and gives false if that takes longer
    // than the limit. The null check on set() must come first, because the wait may begin before a
    // set is chosen. canClick alone is not enough, as the set must also be waiting for an answer
    // and the bear must be ready.
    bool waitingForTap(double limit = 10) {
        return runner->runUntil(
            [&] {
                return set() && set()->canClick && set()->waitingForAnswer() && bear().bearState == BearState::READY;
            },
            limit);
    }
    // True while at least one of the manager's clips sounds. The sound manager is asked, not the
    // set, so this can be compared with canClick as an independent fact.
    bool questionPlaying() {
        for (const auto& clip : game().soundClips)
            if (SoundManager::getInstance()->IsPlaying(clip)) return true;
        return false;
    }
    // As the pointer processor sends it: a judged place has stopped listening.
    static void tap(ClickableShape& place) {
        // A place without a listener drops the tap silently. The wrong-place test relies on this
        // when it taps the same place twice.
        if (auto* pointer = place.gameObject().getComponent<VimoUtils::Events::MouseEventSystem>())
            pointer->MouseEvent.raise(&place.gameObject(), MouseEventType::CLICK);
    }
    int lives() { return game().lifeHud->currentLifes(); }
};

// Plays a whole game with right answers. The name, the set and its count are noted before each
// tap, because the tap and the steps after it change them. Progress is then a new set, a higher
// count or the end of the game, so a stalled round fails at the time limit instead of looping for
// ever.
TEST_F(BearRoundsTest, ThreeSetsOfTwoQuestionsNoNameTwiceThenTheGameIsWon) {
    open();
    std::vector<std::string> asked;
    std::set<const SetDefinition*> sets;
    while (!game().gameIsDead) {
        ASSERT_TRUE(waitingForTap()) << asked.size();
        asked.push_back(set()->askedString);
        sets.insert(set());
        const SetDefinition* before = set();
        const int askedInSet = set()->asked;
        tap(right());
        // The set ends after its second right answer, while one of its places was never asked.
        ASSERT_TRUE(
            runner->runUntil([&] { return set() != before || set()->asked > askedInSet || game().gameIsDead; }, 15));
        // With two questions asked in the set, the right answer must lead to another set. The last
        // set is exempt, since the game ends there and no set follows.
        if (askedInSet == 2 && !game().gameIsDead) {
            EXPECT_NE(set(), before);
        }
    }
    EXPECT_EQ(sets.size(), 3u);
    // A std::set drops duplicates, so equal sizes prove that no name was asked twice.
    EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), asked.size());
    // "în coș" is in two sets; the later one asks its two other places instead.
    EXPECT_EQ(asked.size(), 6u);
    EXPECT_EQ(AskedQuestions::Instance()->askedStrings, asked);
    ASSERT_TRUE(MovieConfig::lastInstance);
    EXPECT_EQ(MovieConfig::lastInstance->targetMovie, "c1o10g.mp4");
    EXPECT_EQ(lives(), 3);
}

TEST_F(BearRoundsTest, SetsWhoseNamesWereAllAskedEndAtOnceAndALoneNameEndsItsSetAfterOneAnswer) {
    // Every name asked already but one of the yard's.
    open([](engine::World& w) {
        // Filled in before the scene starts, so the sets already find these names used when they
        // choose what to ask.
        auto* asked = w.findObjectOfType<AskedQuestions>();
        for (SetDefinition* s : w.findObjectsOfType<SetDefinition>(true))
            for (const std::string& name : s->placeNameArray)
                if (name != "sub copac") asked->AddString(name);
    });
    // Given 20 seconds instead of the usual 10, since sets with nothing left to ask may have to
    // pass before the yard's turn.
    ASSERT_TRUE(waitingForTap(20));
    EXPECT_EQ(set()->askedString, "sub copac");
    EXPECT_EQ(set()->gameObject().name(), "Curte");
    tap(right());
    ASSERT_TRUE(runner->runUntil([&] { return game().gameIsDead; }, 20));
    EXPECT_EQ(MovieConfig::lastInstance->targetMovie, "c1o10g.mp4");
    // The names added by hand went in first, so the one question really asked stands last.
    EXPECT_EQ(AskedQuestions::Instance()->askedStrings.back(), "sub copac");
    // Sets that ended without a question still count towards the length of the game. Otherwise one
    // answer could not finish it.
    EXPECT_EQ(game().asked, demo::games::bear::kBearSetsAfterFirst);
}

TEST_F(BearRoundsTest, AWrongPlaceCostsALifeDissolvesAtOnceAndIsNotAskedLaterInTheSet) {
    open();
    ASSERT_TRUE(waitingForTap());
    const SetDefinition* first = set();
    ClickableShape& bad = wrong();
    const std::string badName = bad.ShapePlaceString;
    tap(bad);
    EXPECT_EQ(lives(), 2);
    // Half a second passes with no right answer given, so the dissolve measured next was started
    // by the wrong tap itself and not by the end of the question.
    runner->runFor(0.5);
    EXPECT_GT(bad.desintegrationFX->amount(), 0.3f);
    tap(bad);  // gone: no second life lost
    EXPECT_EQ(lives(), 2);
    tap(right());
    ASSERT_TRUE(runner->runUntil([&] { return set() != first || set()->asked == 2; }, 15));
    // The names are compared only if the same set goes on. Another set may have a place of the
    // same name and is free to ask it.
    if (set() == first) {
        EXPECT_NE(set()->askedString, badName);
    }
    EXPECT_EQ(bad.desintegrationFX->amount(), 1);
    EXPECT_EQ(lives(), 2);
}

TEST_F(BearRoundsTest, TapsAreHeldWhileASetsFirstQuestionIsSpokenOnly) {
    open();
    // Stops inside the first question: the set already waits for an answer while the clip still
    // plays, which is the moment when taps must be held.
    ASSERT_TRUE(runner->runUntil([&] { return set() && set()->waitingForAnswer() && questionPlaying(); }, 2));
    // The questions play on the manager's default layer.
    for (const auto& clip : game().soundClips)
        EXPECT_EQ(clip->ParentLayer(), SoundManager::getInstance()->getLayerByName(SoundManager::SFX));
    // Even the right place is ignored here. The bear's state is read without a step in between,
    // because an accepted tap sets it moving at once, as the later taps in this test show.
    tap(right());
    EXPECT_EQ(bear().bearState, BearState::READY);
    ASSERT_TRUE(waitingForTap());
    EXPECT_FALSE(questionPlaying());
    tap(right());
    EXPECT_EQ(bear().bearState, BearState::MOVING);
    // The set's second question comes once the bear is home, and a tap while it is spoken counts.
    ASSERT_TRUE(runner->runUntil([&] { return set()->asked == 2; }, 15));
    ASSERT_TRUE(questionPlaying());
    EXPECT_TRUE(set()->canClick);
    tap(right());
    EXPECT_EQ(bear().bearState, BearState::MOVING);
    EXPECT_EQ(lives(), 3);
}

TEST_F(BearRoundsTest, ALongWalkEndsBeforeTheBearDissolvesThenItComesHomeReady) {
    open([](engine::World&) {});
    // The walk now takes 1.5 seconds per unit of distance, so a place 4 units away needs 6
    // seconds.
    bear().speedTimeCalculator.emplace(1.f, 1.5f);  // several seconds for any place, more than its fades
    ASSERT_TRUE(waitingForTap());
    ClickableShape& place = right();
    const engine::Vec3 home = bear().defaultPosition;
    const engine::Vec3 target = place.transform().position();
    const double walkSeconds = 1.5 * (target - home).length();
    // Guards the test's own premise. On a short walk, a dissolve started by a timer could pass
    // unnoticed.
    ASSERT_GT(walkSeconds, 3 * bear().waitDelay);
    tap(place);
    EXPECT_EQ(bear().sortingOrder(), place.sortingOrder);
    // Sampled on the steps of the walk, since the end state would not show a fault on the way.
    // Being at home counts against the bear only after it has been more than 0.1 away, because it
    // also starts there.
    bool dissolvedWalking = false, leftHome = false, homeWalking = false;
    ASSERT_TRUE(runner->runUntil(
        [&] {
            if (bear().bearState == BearState::MOVING) {
                dissolvedWalking |= bear().desintegrationFX->amount() > 0;
                const float fromHome = (bear().transform().position() - home).length();
                leftHome |= fromHome > 0.1f;
                homeWalking |= leftHome && fromHome < 0.01f;
            }
            return bear().bearState != BearState::MOVING;
        },
        walkSeconds + 1));
    EXPECT_FALSE(dissolvedWalking);
    EXPECT_FALSE(homeWalking);
    // Checked as soon as the bear stops moving: it stands at the place, and the return home
    // belongs to the state that follows.
    EXPECT_LT((bear().transform().position() - target).length(), 0.01f);
    ASSERT_TRUE(runner->runUntil([&] { return bear().bearState == BearState::READY; }, 5));
    EXPECT_LT((bear().transform().position() - home).length(), 0.01f);
    EXPECT_EQ(bear().desintegrationFX->amount(), 0);
    EXPECT_EQ(bear().sortingOrder(), bear().defaultOrderIndex);
    EXPECT_EQ(bear().sortingLayer(), "Default");
    // And the game goes on.
    EXPECT_TRUE(waitingForTap());
}

TEST_F(BearRoundsTest, TheYardIsDrawnOutdoorsOverTheRoomAndOnlyWhileItIsShown) {
    open();
    engine::GameObject* yard = world->find("Curte");
    ASSERT_NE(yard, nullptr);
    engine::GameObject* outdoors = nullptr;
    for (engine::Transform* child : yard->transform().children())
        if (child->gameObject().name() == "Background") outdoors = &child->gameObject();
    ASSERT_NE(outdoors, nullptr) << "the yard brings its own backdrop";
    // The room's painted tiles, those of the game's own backdrop.
    std::optional<int> roomOrder;
    // Finds the highest sorting order among the room's tiles. The optional starts from the first
    // tile's own order, so tiles at -5 and -3 give -3, where a start at 0 would give 0. It also
    // lets the check below fail if no tile was found.
    for (const auto& object : world->objects())
        if (object.get() != outdoors && object->name().starts_with("Tile") && object->transform().parent() &&
            object->transform().parent()->gameObject().name() == "Background" &&
            !object->transform().isChildOf(outdoors->transform()))
            if (auto* tile = object->getComponent<engine::SpriteRenderer>())
                roomOrder = std::max(roomOrder.value_or(tile->sortingOrder()), tile->sortingOrder());
    ASSERT_TRUE(roomOrder);
    for (auto* tile : outdoors->getComponentsInChildren<engine::SpriteRenderer>(true))
        EXPECT_GT(tile->sortingOrder(), *roomOrder);
    for (const char* room : {"Dormitor", "Sufragerie"}) {
        engine::GameObject* set = world->find(room);
        ASSERT_NE(set, nullptr);
        for (engine::Transform* child : set->transform().children())
            EXPECT_NE(child->gameObject().name(), "Background") << room << " stays indoors";
    }
}

TEST_F(BearRoundsTest, ASetWithoutNamesFailsAndSecondCopiesOfTheSingletonsRemoveThemselves) {
    open();
    auto& lone = addTo<SetDefinition>("LoneSet");
    try {
        lone.Execute();
        ADD_FAILURE() << "a set without place names is a content error";
    } catch (const VimoUtils::ArgumentException& e) {
        // Compared to the letter, spelling included, so a change to the message in the set must be
        // made here too.
        EXPECT_STREQ(e.what(), "Pleace define placeNameArray");
    }
    Bear* first = Bear::Instance();
    AskedQuestions* asked = AskedQuestions::Instance();
    addTo<Bear>("SecondBear");
    addTo<AskedQuestions>("SecondAskedQuestions");
    // The second copies get one step to remove themselves. After it, both the instances and the
    // lookup by name are checked.
    runner->step();
    EXPECT_EQ(Bear::Instance(), first);
    EXPECT_EQ(AskedQuestions::Instance(), asked);
    EXPECT_EQ(world->find("SecondBear"), nullptr);
    EXPECT_EQ(world->find("SecondAskedQuestions"), nullptr);
}

}  // namespace
