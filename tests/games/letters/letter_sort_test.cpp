// The letter sorting game in its demo scene: the order of pictures, a wrong place closed for one
// picture only, the end on the count of right answers or when the right pictures run out, relisten.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "content/demo/games/game_instruction.h"
#include "content/demo/games/game_table.h"
#include "content/demo/games/letters/letter_sort_scene.h"
#include "content/demo/tap.h"
#include "engine/core/random.h"
#include "engine/physics/animator.h"
#include "engine/physics/collider2d.h"
#include "src/games/letters/kavo_controller.h"
#include "src/games/letters/l_fruit_element_sequence.h"
#include "src/games/letters/l_letter_choose.h"
#include "src/games/letters/l_letter_sequence_spawner.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_manager.h"
#include "tests/interface/game/support/game_fixture.h"
#include "tests/sound/sound_fixture.h"

namespace {

// The demo pack's level of the game.
const demo::games::letters::LetterSortLevel& demoLevel() {
    // The static local is filled on the first call only, so the file is read once and the tests
    // share the same unchangeable level.
    static const auto level = demo::games::letters::readLetterSortLevelFile(VIMO_DEMO_PACK "/levels/cap1game6.json");
    return level;
}

using VimoUtils::Events::MouseEventType;
using VimoUtils::Interface::Video::MovieConfig;

engine::AudioClip spoken(const std::string& name) { return sound_test::clip(name, 0.5, 8000, 0.1f); }

// Opens the sorting scene with generated clips and waits until the first picture can be sorted.
// Tests tap the two places through the screen, so a place whose collider is off really takes no
// tap, and then wait for the spawner's stepIndex to move on before they sort the next picture.
class LetterSortTest : public gametest::GameFixture {
protected:
    void TearDown() override {
        GameFixture::TearDown();
        engine::Random::setSource(nullptr);
    }
    // `change` edits the scene before it wakes.
    void open(std::function<void(engine::World&)> change = {}) {
        engine::Random::seed(7);
        enterScene(demo::games::letters::kLetterSort.scene, [change](engine::World& w) {
            demo::games::letters::buildLetterSortLevel(w, demoLevel());
            auto* game = w.findObjectOfType<L_LetterChoose>();
            for (const auto* words : {&demoLevel().rightWords, &demoLevel().wrongWords})
                for (const std::string& word : *words) game->clips.push_back(spoken(word));
            // An empty std::function tests as false; calling it would throw, so tests that change
            // nothing skip this step.
            if (change) change(w);
        });
        // The pictures come once the game's task has been said.
        ASSERT_TRUE(runner->runUntil([&] { return demo::games::taskSaid(*world); }, 10));
        runner->step();
    }
    L_LetterSequenceSpawner& spawner() { return *world->findObjectOfType<L_LetterSequenceSpawner>(); }
    L_LetterChoose& game() { return *world->findObjectOfType<L_LetterChoose>(); }
    engine::GameObject& place(int index) { return *spawner().clickableElements[static_cast<std::size_t>(index)]; }
    // A closed place is one whose collider is switched off, so this tells whether a tap can reach
    // it.
    bool placeLive(int index) { return place(index).getComponent<engine::Collider2D>()->enabled(); }
    // A tap on the place on the screen, down and up.
    void tap(int index) {
        ASSERT_TRUE(demo::tapWorldPoint(*world, place(index).transform().position()));
        runner->step();
        runner->step();
    }
    // The answer belongs to the picture now showing and changes with the next one, so it is asked
    // afresh for each tap.
    int rightPlace() { return spawner().CurrentOrder(); }
    // Waits for the picture to be sorted and the next one to come (or the game to end).
    bool nextPicture(int step) {
        // Gives false if neither happens within five seconds. `step` has to be read before the
        // tap: read later, it may already include the advance, and the wait would run out.
        return runner->runUntil([&] { return spawner().stepIndex > step || game().gameIsDead; }, 5);
    }
    // Stops early once the game is over, so asking for more pictures than the game takes does no
    // harm. A failed ASSERT leaves only this helper, not the test that called it.
    void sortRight(int pictures) {
        for (int i = 0; i < pictures && !game().gameIsDead; ++i) {
            const int step = spawner().stepIndex;
            tap(rightPlace());
            ASSERT_TRUE(nextPicture(step));
        }
    }
    // Counts what the manager lists in the voice layer without asking whether it is playing, so a
    // test first lets earlier voices run out.
    int voicesPlaying() {
        return static_cast<int>(VimoUtils::Sound::SoundManager::getInstance()
                                    ->getAudibleSoundsByLayer(VimoUtils::Sound::SoundManager::VOICE)
                                    .size());
    }
    std::string endVideo() { return MovieConfig::lastInstance ? MovieConfig::lastInstance->targetMovie : ""; }
};

TEST_F(LetterSortTest, TheOrderHasFourteenEntriesNineOfThemRight) {
    // The fixed seed also keeps the last check steady: nine ones and five zeros have 2002
    // arrangements, so with free draws two shuffles could now and then be equal.
    engine::Random::seed(1);
    const std::vector<int> a = L_LetterSequenceSpawner::LoadGoodSequence();
    const std::vector<int> b = L_LetterSequenceSpawner::LoadGoodSequence();
    ASSERT_EQ(a.size(), 14u);
    EXPECT_EQ(std::count(a.begin(), a.end(), 1), 9);
    EXPECT_EQ(std::count(a.begin(), a.end(), 0), 5);
    EXPECT_NE(a, b) << "shuffled";
}

TEST_F(LetterSortTest, AWrongPlaceIsClosedForThisPictureOnlyAndTheRightOneStillTakesIt) {
    open();
    const int right = rightPlace();
    // The two places are 0 and 1, so 1 - right is the other one. A value of -1 would give 2, which
    // is no place at all, hence the check before the first tap.
    ASSERT_GE(right, 0);
    tap(1 - right);
    EXPECT_FALSE(placeLive(1 - right));
    EXPECT_TRUE(placeLive(right));
    EXPECT_EQ(game().lifeHud->currentLifes(), 2);
    EXPECT_TRUE(log.has(engine::LogKind::Log, "BAD!"));
    EXPECT_EQ(KavoController::Instance()->kavoAnimation->currentState(), KavoController::BAD_STATE);
    tap(1 - right);  // closed: no second life
    EXPECT_EQ(game().lifeHud->currentLifes(), 2);

    tap(right);
    // The wrong tap before it didn't count: `asked` goes up for right answers only.
    EXPECT_EQ(game().asked, 1);
    // While it flies, the other place takes no tap for it.
    EXPECT_FALSE(placeLive(1 - right));
    tap(1 - right);
    EXPECT_EQ(game().lifeHud->currentLifes(), 2);
    // The step is given as a number here: the wait ends once stepIndex is 2 or more. Both places
    // must then be open again, the one closed by the wrong tap included.
    ASSERT_TRUE(nextPicture(1));
    EXPECT_TRUE(placeLive(0));
    EXPECT_TRUE(placeLive(1));
    runner->runFor(1.5);
    EXPECT_EQ(KavoController::Instance()->kavoAnimation->currentState(), KavoController::IDLE_STATE);
}

TEST_F(LetterSortTest, KavoEatsThePicturesThatAreHis) {
    open();
    while (rightPlace() != L_LetterSequenceSpawner::KAVO_PLACE) sortRight(1);
    // Taken before the tap, because the spawner's own reference moves on to the next picture. This
    // one turns empty when the picture is destroyed, which is what the wait below looks for.
    engine::Ref<L_FruitElementSequence> picture = spawner().letterElement;
    tap(L_LetterSequenceSpawner::KAVO_PLACE);
    ASSERT_TRUE(runner->runUntil([&] { return !picture; }, 3));
    EXPECT_EQ(KavoController::Instance()->kavoAnimation->currentState(), KavoController::EAT_STATE);
}

TEST_F(LetterSortTest, TheGameIsWonOnItsCountOfRightAnswersWithPicturesLeft) {
    open();
    // Stops one short of the goal, so that the last tap can be made by hand and the end checked
    // right after it, without waiting for another picture.
    sortRight(demoLevel().picturesAsked - 1);
    EXPECT_FALSE(game().gameIsDead);
    tap(rightPlace());
    EXPECT_TRUE(game().gameIsDead);
    EXPECT_FALSE(spawner().spawn);
    EXPECT_EQ(game().asked, demoLevel().picturesAsked);
    EXPECT_EQ(endVideo(), "c1o6g.mp4");
    // Pictures are still left, so it was the count of right answers that ended the game and not an
    // empty supply.
    EXPECT_TRUE(spawner().goodElementRandomizer->randomRule->hasNumbersLeft());
}

TEST_F(LetterSortTest, TheGameIsWonWhenTheRightPicturesRunOut) {
    open([](engine::World& w) {
        // Three pictures with the letter only.
        auto& pictures =
            w.findObjectOfType<L_LetterSequenceSpawner>(true)->letterElementTemplate->GoodElementSequence()->children;
        // Cut down on the template before the scene wakes, so the spawner starts with three right
        // pictures while the order still holds nine right entries.
        pictures.resize(3);
    });
    // Fourteen is the length of the order, which is as many pictures as the loop could need; the
    // game has to end within it.
    for (int i = 0; i < 14 && !game().gameIsDead; ++i) sortRight(1);
    EXPECT_TRUE(game().gameIsDead);
    EXPECT_TRUE(log.has(engine::LogKind::Log, "No more elements! "));
    EXPECT_TRUE(spawner().gameIsDead);
    // Fewer right answers than the goal show that this win came from the pictures running out.
    EXPECT_LT(game().asked, demoLevel().picturesAsked);
    EXPECT_EQ(endVideo(), "c1o6g.mp4");
}

TEST_F(LetterSortTest, RelistenAfterARightAnswerIsQuietUntilTheNextWord) {
    open();
    sortRight(1);
    ASSERT_TRUE(game().toListenSoundclip);
    runner->runFor(1);
    // With no voice left over, the single voice counted after askAgain() can only be the repeated
    // word.
    ASSERT_EQ(voicesPlaying(), 0);
    game().askAgain();
    EXPECT_EQ(voicesPlaying(), 1);
    runner->runFor(1);

    tap(rightPlace());
    // The right answer clears the clip at once, and that is what keeps askAgain() silent until the
    // next picture brings its word.
    EXPECT_FALSE(game().toListenSoundclip);
    game().askAgain();
    EXPECT_EQ(voicesPlaying(), 0);
}

TEST_F(LetterSortTest, ThreeWrongPlacesLoseTheGame) {
    open();
    // A place already closed costs no second life, so the three mistakes need three pictures.
    // After each of the first two, the right tap brings the next picture with both places open;
    // the third mistake ends the game, so nothing follows it.
    for (int i = 0; i < 3; ++i) {
        const int step = spawner().stepIndex;
        tap(1 - rightPlace());
        if (i < 2) {
            tap(rightPlace());
            ASSERT_TRUE(nextPicture(step));
        }
    }
    EXPECT_TRUE(game().gameIsDead);
    EXPECT_EQ(game().lifeHud->currentLifes(), 0);
    EXPECT_TRUE(log.has(engine::LogKind::Log, "END GAME BAD!"));
    runner->runFor(VimoUtils::GameUtil::LifeHUD::kHeartGoingSeconds + 0.1);  // the last heart is seen going
    EXPECT_EQ(endVideo(), "c1o6b.mp4");
}

}  // namespace
