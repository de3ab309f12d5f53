/*
 * Runs particle effects in a stepped world and records the times at which the watching component
 * reports them done. The tests build a short burst, change its settings where needed and pass it
 * to the fixture, which connects the handler before any step. They then run, pause or restart the
 * effect and count the reports, expecting one for each completed run.
 */
#include "src/events/particle_system_event.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/particle_effect.h"
#include "tests/events/keyboard/events_fixture.h"

namespace {

using VimoUtils::Events::ParticleSystemEvent;

class ParticleSystemEventTest : public eventstest::EventsFixture {
protected:
    // A one-shot burst: emits for 0.5 s, particles live 0.5 s.
    static engine::ParticleEffect::Settings burst() {
        engine::ParticleEffect::Settings s;
        s.duration = 0.5f;
        s.startLifetime = 0.5f;
        return s;
    }
    ParticleSystemEvent& watch(const engine::ParticleEffect::Settings& settings, float maxLifeTime = -1) {
        auto& go = world.createObject("effect");
        effect = &go.addComponent<engine::ParticleEffect>(settings);
        auto& e = go.addComponent<ParticleSystemEvent>();
        e.maxLifeTime = maxLifeTime;
        e.ParticleSystemDone.add([this](ParticleSystemEvent&) { doneAt.push_back(world.time().time); });
        return e;
    }

    engine::ParticleEffect* effect = nullptr;
    std::vector<double> doneAt;
};

TEST_F(ParticleSystemEventTest, BurstReportsDoneOnceAndAgainAfterARestart) {
    watch(burst());
    runner.runFor(3);
    ASSERT_EQ(doneAt.size(), 1u);
    // Emission ends at 0.5 s and a particle lives 0.5 s more, so the report belongs between 0.5
    // and 1.0. The size is asserted first because these lines index the list.
    EXPECT_GE(doneAt[0], 0.5);
    EXPECT_LE(doneAt[0], 1.0);

    // Playing the same effect again must re-arm the report without a call to ResetEvent.
    effect->play();
    runner.runFor(3);
    EXPECT_EQ(doneAt.size(), 2u);
}

TEST_F(ParticleSystemEventTest, EffectThatWaitsToBeStartedReportsNothingUntilItRan) {
    auto settings = burst();
    settings.playOnAwake = false;
    watch(settings);
    // An effect that has not started has no live particles either, so the component must have seen
    // it run before it may report.
    runner.runFor(2);
    EXPECT_TRUE(doneAt.empty());
    effect->play();
    runner.runFor(2);
    EXPECT_EQ(doneAt.size(), 1u);
}

TEST_F(ParticleSystemEventTest, TimeLimitStopsALoopingEffectAndReportsOnceWhileParticlesLinger) {
    auto settings = burst();
    settings.looping = true;
    settings.emissionRate = 20;
    settings.startLifetime = 3;  // outlives the stop by far
    watch(settings, 2);
    runner.runFor(1.9);
    EXPECT_TRUE(doneAt.empty());
    // Particles emitted just before the stop live until about 5.25 s. This run ends near 7.9 s, so
    // a second report at their death would be caught.
    runner.runFor(6);
    // First seen running in frame 1 (0.25 s); stopped and reported 2 s later.
    EXPECT_EQ(doneAt, (std::vector<double>{2.25}));
    EXPECT_FALSE(effect->isEmitting());
    EXPECT_FALSE(effect->isAlive());
}

TEST_F(ParticleSystemEventTest, ResetEventDropsHandlersAndAllowsTheNextReport) {
    auto& e = watch(burst());
    runner.runFor(2);
    ASSERT_EQ(doneAt.size(), 1u);
    EXPECT_TRUE(e.doneReported());
    e.ResetEvent();
    EXPECT_FALSE(e.doneReported());
    int after = 0;
    e.ParticleSystemDone.add([&](ParticleSystemEvent& target) {
        EXPECT_EQ(&target, &e);
        ++after;
    });
    // The effect has already ended, so one step is enough for the cleared flag to produce a new
    // report. The old list stays at one entry because its handler was dropped.
    runner.step();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(doneAt.size(), 1u);
}

TEST_F(ParticleSystemEventTest, PausedEffectIsNotDone) {
    watch(burst());
    runner.step();
    // Pausing halts the effect partway through. The 3 seconds that follow would be long enough for
    // a running burst to end.
    effect->pause();
    runner.runFor(3);
    EXPECT_TRUE(doneAt.empty());
    effect->play();
    runner.runFor(2);
    EXPECT_EQ(doneAt.size(), 1u);
}

}  // namespace
