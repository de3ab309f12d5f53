// The soccer teams' rules on the demo scene, stepped headless: how the teams are drawn, the side taps,
// moving players between bench and team, the check and the next pitch.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "content/demo/games/soccer/soccer_scene.h"
#include "content/demo/tap.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/soccer/soccer_randomnes.h"
#include "src/games/soccer/soccer_team_controller.h"
#include "src/games/soccer/soccer_team_main.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_manager.h"
#include "tests/support/stepped_world_fixture.h"

namespace {

using Players = Soccer_TeamController::Players;
using VimoUtils::Events::MouseEventType;
using VimoUtils::Visual::ObjectSequence;

// Players are shown and hidden by switching their objects on and off, so the size of a team is its
// number of active objects and not the length of the list.
int activeCount(const Players& players) {
    int count = 0;
    for (const auto& player : players) count += player->gameObject().activeSelf() ? 1 : 0;
    return count;
}

// The first player in list order who is on the field or bench, or null when none is.
ObjectSequence* firstActive(const Players& players) {
    for (const auto& player : players)
        if (player->gameObject().activeSelf()) return player.get();
    return nullptr;
}

// Holds one running soccer scene. The tests call the pitch's click handlers directly, which skips
// the search for what lies under a tap, except where a tap on a world point is the thing tested.
class SoccerRules : public testsupport::SteppedWorldFixture {
protected:
    // The seed comes before the scene is built, so the drawn teams are the same on every run. A
    // failed ASSERT in here keeps the test body from running, so the tests may use game and pitch
    // without checking them.
    void SetUp() override {
        engine::Random::seed(5);
        VimoUtils::Sound::SoundManager::reset();
        demo::games::soccer::buildSoccerScene(world);
        runner.step();  // the game loads the first pitch
        runner.step();  // the pitch draws its teams
        game = world.findObjectOfType<Soccer_TeamMain>();
        ASSERT_NE(game, nullptr);
        pitch = game->_teamController.get();
        ASSERT_NE(pitch, nullptr);
        ASSERT_GE(pitch->goodTargetIndex, 0);
    }
    // The sound manager and the random source are shared by the whole process, so sounds and seed
    // are cleared for the next test.
    void TearDown() override {
        VimoUtils::Sound::SoundManager::reset();
        engine::Random::setSource(nullptr);
    }

    // Counts only sounds still playing under this name. One that has ended no longer counts, so a
    // test must look soon after the tap.
    int soundsPlaying(const std::string& name) {
        int playing = 0;
        for (const auto& sound : VimoUtils::Sound::SoundManager::getInstance()->getAudibleSounds())
            playing += sound->Name() == name && sound->isPlaying() ? 1 : 0;
        return playing;
    }
    // goodTargetIndex names the short side, 0 for left and 1 for right, so the full side is the
    // opposite one.
    Players& fullSide() { return pitch->goodTargetIndex == 0 ? pitch->rightTeamPlayers : pitch->leftTeamPlayers; }
    // The clickable shape over one half of the pitch, with the same numbering as goodTargetIndex.
    engine::SpriteRenderer& overlay(int index) { return *pitch->clickableShapes[static_cast<std::size_t>(index)]; }
    bool colliderOn(int index) { return overlay(index).gameObject().getComponent<engine::BoxCollider2D>()->enabled(); }
    void chooseShortSide() { pitch->OnTeamShapeClick(&overlay(pitch->goodTargetIndex), MouseEventType::CLICK); }
    // Brings bench players in one by one until both sides are equal. The short side must have been
    // chosen before: until then the bench is empty and firstActive would give null.
    void fillShortSide() {
        while (activeCount(pitch->incompleteTeamSequence) < activeCount(fullSide()))
            pitch->OnSittingPlayerClick(firstActive(pitch->sittingPlayers), MouseEventType::CLICK);
    }
    void check() { pitch->OnCheckButtonClick(pitch->checkButton.get(), MouseEventType::CLICK); }

    Soccer_TeamMain* game = nullptr;
    Soccer_TeamController* pitch = nullptr;
};

TEST_F(SoccerRules, TeamsAreDrawnFromTheRangeWithTheShortSideSmaller) {
    struct Case {
        int n, full, shortMax;
    };
    // n + 1 players stand on the full side, never more than the side holds.
    for (const Case c : {Case{3, 4, 2}, Case{4, 5, 3}, Case{5, 6, 4}, Case{6, 6, 5}})
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            // Eight seeds for each size try different draws of the side and of the short team. The
            // loop values are in every message, so a failing draw can be repeated.
            engine::Random::seed(seed);
            // Each draw gets a fresh copy of the game's template, because CreateTeam switches
            // players on and a used pitch would carry them over.
            engine::GameObject& copy = world.instantiate(game->teamController->gameObject());
            auto& drawn = *copy.getComponent<Soccer_TeamController>();
            // Equal lower and upper bounds pin the draw to n, which leaves only the side and the
            // short team to chance.
            drawn.minActivedPlayers = drawn.maxActivedPlayers = c.n;
            drawn.CreateTeam();
            const Players& full = drawn.goodTargetIndex == 0 ? drawn.rightTeamPlayers : drawn.leftTeamPlayers;
            const int shortCount = activeCount(drawn.incompleteTeamSequence);
            EXPECT_EQ(activeCount(full), c.full) << "n " << c.n << " seed " << seed;
            EXPECT_GE(shortCount, 1);
            EXPECT_LE(shortCount, c.shortMax) << "n " << c.n << " seed " << seed;
            EXPECT_EQ(activeCount(drawn.sittingPlayers), 0) << "the bench waits for the short side";
            // Destroyed at once, so that copies do not pile up in the world over the 32 draws.
            world.destroyImmediate(copy);
        }
}

TEST_F(SoccerRules, TheFullSideCostsALifeAndLeavesTheShortSideLive) {
    // The sides are 0 and 1, so 1 minus the short side is the full one.
    const int wrong = 1 - pitch->goodTargetIndex;
    pitch->OnTeamShapeClick(&overlay(wrong), MouseEventType::CLICK);
    EXPECT_EQ(soundsPlaying("bad"), 1);
    EXPECT_EQ(game->lifeHud->currentLifes(), 2);
    // A wrong side loses its collider and cannot be tapped for a second life, while the right one
    // stays open for another try.
    EXPECT_FALSE(colliderOn(wrong));
    EXPECT_TRUE(colliderOn(pitch->goodTargetIndex));
    EXPECT_FALSE(pitch->selected);
    EXPECT_EQ(activeCount(pitch->sittingPlayers), 0);

    // The overlay is seen through its alpha: 1 while hovered, and back to 0 once the side is
    // chosen.
    pitch->OnTeamShapeClick(&overlay(pitch->goodTargetIndex), MouseEventType::ENTER);
    EXPECT_EQ(overlay(pitch->goodTargetIndex).color().a, 1) << "hovered, the side lights up";
    chooseShortSide();
    EXPECT_TRUE(pitch->selected);
    // Choosing the short side is what fills the bench; after the wrong side it was still empty.
    EXPECT_EQ(activeCount(pitch->sittingPlayers), demo::games::soccer::kSoccerBenchPlayers);
    EXPECT_FALSE(colliderOn(0));
    EXPECT_FALSE(colliderOn(1));
    EXPECT_EQ(overlay(pitch->goodTargetIndex).color().a, 0);

    // Once the short side is found, side taps and hovering do nothing.
    demo::tapWorldPoint(world, overlay(wrong).transform().position());
    runner.step();
    // The handler is called directly here, past the switched-off collider, so this shows that the
    // pitch itself ignores hovering once a side is selected.
    pitch->OnTeamShapeClick(&overlay(wrong), MouseEventType::OVER);
    EXPECT_EQ(game->lifeHud->currentLifes(), 2);
    EXPECT_EQ(overlay(wrong).color().a, 0);
}

// Goes through a real tap on a world point, so it also proves that the side's collider reaches
// beyond the players and that nothing else lies over it there.
TEST_F(SoccerRules, ATapOnTheShortSidesGrassBesideThePlayersPicksTheSide) {
    // Out by the touchline, below the corner buttons and above the players.
    const float outwards = pitch->goodTargetIndex == 0 ? -1.f : 1.f;
    // The left side lies towards negative x, so the offset is 7.6 to the left when the short side
    // is 0 and 7.6 to the right when it is 1, measured from the pitch's centre.
    const engine::Vec3 grass = pitch->transform().position() + engine::Vec3{outwards * 7.6f, 2.6f, 0};
    ASSERT_TRUE(demo::tapWorldPoint(world, grass));
    runner.step(3);
    EXPECT_TRUE(pitch->selected);
    EXPECT_EQ(activeCount(pitch->sittingPlayers), demo::games::soccer::kSoccerBenchPlayers);
    EXPECT_EQ(game->lifeHud->currentLifes(), 3);
}

TEST_F(SoccerRules, TheCheckIsLiveFromTheStartAndShortTeamTapsWaitForTheSide) {
    EXPECT_TRUE(pitch->checkButton->activeInHierarchy());
    // The teams are drawn unequal, so this check is wrong and takes one of the three lives without
    // ending the match.
    check();  // before the side is found the teams differ
    EXPECT_EQ(game->lifeHud->currentLifes(), 2);
    EXPECT_FALSE(pitch->matchDone);
    // A short-team player tapped before the side is chosen brings no one from the bench.
    pitch->OnTeamPlayerClick(firstActive(pitch->incompleteTeamSequence), MouseEventType::CLICK);
    EXPECT_EQ(activeCount(pitch->sittingPlayers), 0);
    EXPECT_EQ(soundsPlaying("tap"), 0);
}

// Bench and team have their own objects. A move switches one off and another on, and the look is
// carried over as the child index.
TEST_F(SoccerRules, APlayerMovedInAndBackKeepsHisLook) {
    chooseShortSide();
    ObjectSequence& benched = *pitch->sittingPlayers[2];
    // Read before the move, because it is the only thing by which the player can be found again in
    // the team.
    const auto look = benched.CurrentChildIndex();
    const int before = activeCount(pitch->incompleteTeamSequence);
    pitch->OnSittingPlayerClick(&benched, MouseEventType::CLICK);
    EXPECT_EQ(soundsPlaying("tap"), 1);
    runner.step();
    EXPECT_FALSE(benched.gameObject().activeSelf());
    ASSERT_EQ(activeCount(pitch->incompleteTeamSequence), before + 1);
    // Searched by look among the active players, since the place he takes in the team is up to the
    // pitch.
    ObjectSequence* joined = nullptr;
    for (auto& player : pitch->incompleteTeamSequence)
        if (player->gameObject().activeSelf() && player->CurrentChildIndex() == look) joined = player.get();
    ASSERT_NE(joined, nullptr) << "he wears his number in the team's shirt";

    pitch->OnTeamPlayerClick(joined, MouseEventType::CLICK);
    runner.step();
    EXPECT_FALSE(joined->gameObject().activeSelf());
    EXPECT_TRUE(benched.gameObject().activeSelf()) << "the only empty place on the bench is his";
    EXPECT_EQ(benched.CurrentChildIndex(), look);
    // Back at the starting size, so the round trip neither adds nor loses a player.
    EXPECT_EQ(activeCount(pitch->incompleteTeamSequence), before);
}

// Follows one pitch from a wrong check through a right one to its removal. The steps build on each
// other: the life lost first must still be the only one lost after the match is done.
TEST_F(SoccerRules, AnUnequalCheckCostsALifeAndALaterEqualCheckWinsThePitch) {
    chooseShortSide();
    check();
    EXPECT_EQ(game->lifeHud->currentLifes(), 2);
    EXPECT_FALSE(pitch->matchDone);
    fillShortSide();
    check();
    EXPECT_TRUE(pitch->matchDone);
    EXPECT_EQ(log.count(engine::LogKind::Log, "MATCH DONE!"), 1);
    // A finished pitch takes no more players or checks; a bench tap still clicks.
    const int teamBefore = activeCount(pitch->incompleteTeamSequence);
    ObjectSequence* benched = firstActive(pitch->sittingPlayers);
    ASSERT_NE(benched, nullptr);
    runner.runFor(0.5);
    // Counted right before the click with no frame between, so the difference of one is this click
    // alone.
    const int clicks = soundsPlaying("tap");
    pitch->OnSittingPlayerClick(benched, MouseEventType::CLICK);
    EXPECT_EQ(soundsPlaying("tap"), clicks + 1);
    EXPECT_TRUE(benched->gameObject().activeSelf());
    EXPECT_EQ(activeCount(pitch->incompleteTeamSequence), teamBefore);
    check();
    // Still 2: neither the equal check nor the one after the end took a life.
    EXPECT_EQ(game->lifeHud->currentLifes(), 2);

    Soccer_TeamController* first = pitch;
    // The Ref turns false once the pitch is destroyed, while the plain pointer only serves for
    // comparing addresses and must not be followed after that.
    engine::Ref<Soccer_TeamController> firstRef(first);
    runner.runFor(1.5);  // the splash
    Soccer_TeamController* next = game->_teamController.get();
    ASSERT_NE(next, first);
    // The next pitch is placed one step along x from the first and starts with no side chosen.
    EXPECT_EQ(next->transform().position().x, demo::games::soccer::kSoccerPitchStep);
    EXPECT_FALSE(next->selected);
    runner.runFor(2.5);  // the pan
    // The camera moves by the same step, so it ends exactly over the new pitch.
    EXPECT_FLOAT_EQ(game->_cam->transform().position().x, demo::games::soccer::kSoccerPitchStep);
    EXPECT_FALSE(firstRef) << "the passed pitch goes once the camera has left it";
    EXPECT_EQ(game->asked, 1);
}

// Loading a pitch also looks up the place of the one after it. Whether a missing place is reported
// depends on how many pitches have been asked.
TEST_F(SoccerRules, TheLastPitchNeedsNoPlaceAfterItButAMissingOneIsReported) {
    EXPECT_EQ(game->_position.x, demo::games::soccer::kSoccerPitchStep) << "the second pitch's place";
    // With asked equal to toAsk no further pitch is due, so the loads may run out of places
    // without a word.
    game->asked = game->toAsk;
    game->LoadTeam();
    game->LoadTeam();
    EXPECT_EQ(log.count(engine::LogKind::Error, "No place for pitch"), 0);
    // With pitches still to ask, the same lack is an error. SetUp made the first load, the two
    // silent calls and this one make four, so the place looked for is that of pitch 5.
    game->asked = 0;
    game->LoadTeam();
    EXPECT_EQ(log.count(engine::LogKind::Error, "No place for pitch 5"), 1);
}

TEST_F(SoccerRules, TheSceneRandomizerDealsEachNumberOnceUntilReset) {
    auto& holder = world.createObject("Randomnes").addComponent<SoccerRandomnes>();
    // Both ends belong to the range: 2 to 4 gives the three numbers 2, 3 and 4.
    holder.min = 2;
    holder.max = 4;
    runner.step();
    ASSERT_EQ(SoccerRandomnes::Instance(), &holder);
    std::set<int> dealt;
    // Three draws from three numbers fill the set only if none comes twice.
    for (int i = 0; i < 3; ++i) {
        const int number = holder.GetRandomNumber();
        EXPECT_EQ(holder.lastBlock, number);
        dealt.insert(number);
    }
    EXPECT_EQ(dealt, (std::set<int>{2, 3, 4}));
    // The flag falls with the last number dealt and does not wait for a draw that finds nothing.
    EXPECT_FALSE(holder.hasNumbersLeft);
    holder.ResetRandomnes();
    EXPECT_TRUE(holder.hasNumbersLeft);
    // After a reset any number of the range may come again, so only its bounds can be checked.
    const int again = holder.GetRandomNumber();
    EXPECT_TRUE(again >= 2 && again <= 4);
}

}  // namespace
