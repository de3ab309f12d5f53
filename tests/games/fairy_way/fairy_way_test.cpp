// The fairy way's rules on the demo scene, stepped headless with taps through the screen: the
// signposts' letters, a wrong signpost, the fairy's arrival, and the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/demo/games/fairy_way/fairy_way_scene.h"
#include "content/demo/tap.h"
#include "engine/audio/pcm_buffer.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "src/games/fairy_way/i_arrow_mouse_event_system.h"
#include "src/games/fairy_way/i_arrow_sequence.h"
#include "src/games/fairy_way/i_connection_point.h"
#include "src/games/fairy_way/i_fairy.h"
#include "src/games/fairy_way/i_fairy_start.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_manager.h"
#include "tests/support/stepped_world_fixture.h"

namespace {

// The demo pack's level of the game.
const demo::games::fairy_way::FairyWayLevel& demoLevel() {
    // The file is read on the first call and kept for the whole run, so the tests share one const
    // level. The path is built by joining string literals, which needs VIMO_DEMO_PACK to be a
    // literal too.
    static const auto level = demo::games::fairy_way::readFairyWayLevelFile(VIMO_DEMO_PACK "/levels/cap1game8.json");
    return level;
}

// 2205 zero samples at 22050 a second make a tenth of a second. The name is what playing() looks
// for, and the clip has to outlast the two frames of a tap to be counted after it.
engine::AudioClip silence(const std::string& name) {
    return engine::AudioClip(name, engine::PcmBuffer{22050, 1, std::vector<float>(2205, 0.f)});
}

// Leaves the fairy at the first point with its signposts out, so a test can begin with a tap. The
// pointers lead into the world, which owns the objects.
class FairyWayRules : public testsupport::SteppedWorldFixture {
protected:
    void SetUp() override {
        VimoUtils::Sound::SoundManager::reset();
        demo::games::fairy_way::buildFairyWayLevel(world, demoLevel());
        game = world.findObjectOfType<I_FairyStart>();
        ASSERT_NE(game, nullptr);
        game->goodFXClip = silence("good");
        game->badFXClip = silence("bad");
        // Clips, test mode and point index are set before the first step, so the game already has
        // them when it starts. The index matches the entry of _firstConnectionPoints taken below.
        game->testMode = true;
        game->pointIndex = 1;
        runner.step(8);  // the fairy flies to the first point, its signposts fly out
        point = game->_firstConnectionPoints[1].get();
        // A negative index means no right signpost has been picked. arrow() relies on this check,
        // as -1 would make it read entry 2 or a huge index.
        ASSERT_GE(point->RightArrowIndex(), 0);
        // Added after the flight to the first point, so arrivals counts just the flights a test
        // sets off.
        listen = game->_fairy->OnFairyReachedPoint.add([this] { ++arrivals; });
    }
    void TearDown() override {
        // The listener captures this fixture, so it is taken off before the fixture goes away.
        game->_fairy->OnFairyReachedPoint.remove(listen);
        VimoUtils::Sound::SoundManager::reset();
        engine::Random::setSource(nullptr);
    }

    I_ArrowSequence& arrow(const I_ConnectionPoint& at, bool right) const {
        // A point has two signposts at 0 and 1, so 1 minus the right index gives the other: right
        // 0 makes 1 wrong, and right 1 makes 0 wrong.
        const int index = right ? at.RightArrowIndex() : 1 - at.RightArrowIndex();
        return *at._referenceArrows[static_cast<std::size_t>(index)];
    }
    void tap(const I_ArrowSequence& a) {
        demo::tapWorldPoint(world, a.transform().position());
        runner.step(2);  // down, then up
    }
    int playing(const std::string& name) const {
        int count = 0;
        // A sound can be listed without playing, so both the name and the playing state have to
        // match.
        for (const auto& sound : VimoUtils::Sound::SoundManager::getInstance()->getAudibleSounds())
            count += sound->Name() == name && sound->isPlaying() ? 1 : 0;
        return count;
    }
    I_ConnectionPoint* next() const { return point->_nextConnectionPoint.get(); }

    I_FairyStart* game = nullptr;
    I_ConnectionPoint* point = nullptr;
    engine::EventToken listen = 0;
    int arrivals = 0;
};

TEST_F(FairyWayRules, TheRightSignpostShowsTheLessonsLetterAndTheOtherAnother) {
    const auto lesson = static_cast<std::uint32_t>(demo::games::fairy_way::lessonLetterIndex(demoLevel()));
    // The wrong letter is drawn at random, so one seed could pass by luck. Activating the same
    // point again under twelve seeds repeats the draw.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        engine::Random::seed(seed);
        point->ActivatePoint(*game->_fairy);
        EXPECT_EQ(arrow(*point, true).CurrentChildIndex(), lesson);
        EXPECT_EQ(arrow(*point, true).children[lesson]->name(),
                  "Point2Arrow" + std::to_string(point->RightArrowIndex() + 1) + "Letter" + demoLevel().letter);
        EXPECT_NE(arrow(*point, false).CurrentChildIndex(), lesson) << "seed " << seed;
        EXPECT_LT(arrow(*point, false).CurrentChildIndex(), demoLevel().otherLetters.size());
    }
}

TEST_F(FairyWayRules, AWrongSignpostFadesCostsALifeAndTheRightOneStillLeadsOn) {
    I_ArrowSequence& wrong = arrow(*point, false);
    tap(wrong);
    EXPECT_EQ(log.count(engine::LogKind::Log, "Bad!"), 1);
    EXPECT_EQ(playing("bad"), 1);
    // Two left after one miss: the game starts with three lives.
    EXPECT_EQ(game->lifeHud->currentLifes(), 2);
    runner.step(4);
    EXPECT_EQ(wrong.gameObject().getComponent<I_ArrowMouseEventSystem>(), nullptr) << "it takes no more taps";
    EXPECT_FLOAT_EQ(wrong.gameObject().getComponent<engine::SpriteRenderer>()->color().a, 0);
    // The tap lands on the same spot as before, but the signpost no longer has the component that
    // takes it.
    tap(wrong);
    EXPECT_EQ(game->lifeHud->currentLifes(), 2) << "a faded signpost costs nothing";

    tap(arrow(*point, true));
    EXPECT_EQ(playing("good"), 1);
    EXPECT_TRUE(game->_fairy->Flying());
    runner.step(16);
    EXPECT_EQ(arrivals, 1);
    ASSERT_NE(next(), nullptr);
    EXPECT_FLOAT_EQ(game->_fairy->transform().position().x, next()->transform().position().x);
    EXPECT_FLOAT_EQ(game->_fairy->transform().rotationZ(), 0) << "upright again";
    EXPECT_FALSE(point->enabled());
    EXPECT_GE(next()->RightArrowIndex(), 0) << "the next point's signposts are out";
}

// Completing the running tweens at an arrival, or from outside mid-flight, brings the fairy to the
// next point once.
TEST_F(FairyWayRules, CompletingTheFlightsTweensArrivesOnce) {
    tap(arrow(*point, true));
    runner.step(2);
    // Two frames into the flight, the running tweens are completed from outside, which has to
    // count as an ordinary arrival.
    engine::tweens::kill(game->_fairy->gameObject(), true);
    runner.step(4);
    EXPECT_EQ(arrivals, 1);
    // One activation comes from the first point during set-up and one from the point just reached.
    EXPECT_EQ(log.count(engine::LogKind::Log, "Activate point"), 2);
    // Completing whatever still runs after the landing must not report the arrival or activate the
    // point a second time.
    engine::tweens::kill(game->_fairy->gameObject(), true);
    runner.step(4);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(log.count(engine::LogKind::Log, "Activate point"), 2);
}

TEST_F(FairyWayRules, OnceLostNoSignpostPlaysASoundOrEndsTheGameAgain) {
    // Two lives are taken directly, so the wrong tap below costs the third and last one.
    game->lifeHud->decreaseLifes();
    game->lifeHud->decreaseLifes();
    tap(arrow(*point, false));
    EXPECT_TRUE(game->gameIsDead);
    EXPECT_EQ(log.count(engine::LogKind::Log, "END GAME BAD!"), 1);
    // Clears whatever the lost game left playing, so the count below shows what the next tap adds.
    VimoUtils::Sound::SoundManager::getInstance()->StopAll();
    tap(arrow(*point, true));
    EXPECT_EQ(playing("good"), 0);
    EXPECT_EQ(game->lifeHud->currentLifes(), 0);
}

}  // namespace
