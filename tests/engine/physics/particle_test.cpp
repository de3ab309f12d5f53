/*
 * Steps particle effects through their life and checks how many particles exist, where they are
 * and which status flags are set. An effect may start on creation, when activated or by an
 * explicit call; after that it advances with the runner, in frames of 0.125 s. Durations and rates
 * are chosen as whole numbers of frames, so each expected value can be counted by hand.
 */
#include <gtest/gtest.h>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/world.h"
#include "engine/physics/particle_effect.h"
#include "engine/physics/particle_simulation.h"

namespace {

using engine::ParticleEffect;

class ParticleTest : public ::testing::Test {
protected:
    ParticleEffect& effect(ParticleEffect::Settings s, engine::Vec3 at = {}) {
        auto& go = world.createObject("fx");
        go.transform().setPosition(at);
        return go.addComponent<ParticleEffect>(s);
    }
    // Emits for two frames, while its five particles live for four, so there is a stretch in which
    // particles are alive but emission is over.
    static ParticleEffect::Settings burst() {
        ParticleEffect::Settings s;
        s.duration = 0.25f;
        s.burstCount = 5;
        s.startLifetime = 0.5f;
        return s;
    }
    // Packs the count and the flags into one string, so a single comparison also catches a flag
    // that is set when it should not be.
    static std::string state(const ParticleEffect& e) {
        return std::to_string(e.particles().size()) + (e.isEmitting() ? " emitting" : "") +
               (e.isAlive() ? " alive" : "") + (e.isPlaying() ? " playing" : "") + (e.isPaused() ? " paused" : "") +
               (e.isStopped() ? " stopped" : "");
    }
    engine::World world;
    engine::HeadlessRunner runner{world, 0.125};
};

TEST_F(ParticleTest, BurstPlaysOnCreationAndEndsAfterItsLifetime) {
    auto& fx = effect(burst());
    // Taken before any step: the burst is already there on creation.
    std::vector<std::string> frames{state(fx)};
    for (int i = 0; i < 5; ++i) {
        runner.step();
        frames.push_back(state(fx));
    }
    // Emission ends at the second step, 0.25 s. The particles go at the fourth, 0.5 s, and the
    // effect then counts as stopped.
    EXPECT_EQ(frames, (std::vector<std::string>{"5 emitting alive playing", "5 emitting alive playing",
                                                "5 alive playing", "5 alive playing", "0 stopped", "0 stopped"}));
    EXPECT_EQ(engine::ParticleSimulation::of(world).activeCount(), 0u);  // nothing left to advance
}

TEST_F(ParticleTest, PauseFreezesPlayResumesAndStopLetsParticlesFinish) {
    auto s = burst();
    s.playOnAwake = false;
    auto& fx = effect(s);
    runner.step();
    EXPECT_EQ(state(fx), "0 stopped");
    fx.play();
    runner.step();
    fx.pause();
    runner.step(10);
    EXPECT_EQ(state(fx), "5 emitting alive paused");
    // One frame ran before the pause; the ten paused ones add no age.
    EXPECT_FLOAT_EQ(fx.particles()[0].age, 0.125f);
    fx.play();
    // A plain stop ends emission and keeps the living particles going, whereas the call with true
    // below removes them at once.
    fx.stop();
    runner.step();
    EXPECT_EQ(state(fx), "5 alive playing");
    fx.stop(true);
    EXPECT_EQ(state(fx), "0 stopped");
    fx.play();  // a new run starts with a new burst
    EXPECT_EQ(state(fx), "5 emitting alive playing");
}

TEST_F(ParticleTest, LoopingEmissionMovesParticlesAlongTheTurnedDirection) {
    ParticleEffect::Settings s;
    s.looping = true;
    s.duration = 0.5f;
    s.burstCount = 0;
    s.emissionRate = 8;  // one per frame
    s.startLifetime = 10;
    s.direction = {1, 0};
    s.spreadDegrees = 0;
    s.startSpeed = 2;
    auto& fx = effect(s, {3, 4, 0});
    // Turned before the first step and with no burst, so even the oldest particle leaves along +y
    // instead of +x.
    fx.transform().setRotationZ(90);
    runner.runFor(1);
    ASSERT_EQ(fx.particles().size(), 8u);
    const auto& oldest = fx.particles().front();
    EXPECT_NEAR(oldest.position.x, 3, 1e-4);
    // The oldest particle appears in the first of eight frames and then moves for seven: 7 * 0.125
    // = 0.875 s at speed 2.
    EXPECT_NEAR(oldest.position.y, 4 + 2 * 0.875f, 1e-4);
    EXPECT_TRUE(fx.isEmitting());
    fx.gameObject().setActive(false);
    runner.runFor(1);
    EXPECT_EQ(fx.particles().size(), 8u);  // an inactive effect does not advance
}

TEST_F(ParticleTest, TemplateCopiesStartTheirOwnRunWhereTheyArePlaced) {
    auto& original = effect(burst());
    original.gameObject().setActive(false);
    auto& copy = world.instantiate(original.gameObject());
    // Placed while still inactive. The burst comes with activation, so its particles start at x =
    // 7, while those of the original stay at 0.
    copy.transform().setPosition({7, 0, 0});
    copy.setActive(true);
    auto* fx = copy.getComponent<ParticleEffect>();
    EXPECT_TRUE(fx->isAlive());
    ASSERT_EQ(fx->particles().size(), 5u);
    EXPECT_EQ(fx->particles()[0].position.x, 7);
    EXPECT_EQ(original.particles()[0].position.x, 0);
}

}  // namespace
