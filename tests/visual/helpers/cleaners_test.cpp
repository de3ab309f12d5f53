/*
 * Checks that two cleaner components remove their own game object, and at what point of the frame.
 * A probe on a separate object looks the watched one up by name in lateUpdate, while the test
 * looks again after the step. Present in the first and absent in the second means the removal
 * happened at the end of that frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/particle_effect.h"
#include "src/visual/particle_system_cleaner.h"
#include "src/visual/tween_cleaner.h"
#include "tests/visual/helpers/visual_fixture.h"

namespace {

using VimoUtils::Visual::ParticleSystemCleaner;
using VimoUtils::Visual::TweenCleaner;

// Runs a callback in update and records, after update, whether the named object still exists.
class Probe : public engine::Component {
public:
    std::function<void()> onUpdate;
    std::vector<bool> presentAfterUpdate;
    const char* watched = "";

protected:
    void update() override {
        if (onUpdate) onUpdate();
    }
    void lateUpdate() override { presentAfterUpdate.push_back(world().find(watched) != nullptr); }
};

class CleanersTest : public visualtest::VisualFixture {
protected:
    Probe& probe(const char* watched) {
        auto& p = world.createObject("probe").addComponent<Probe>();
        p.watched = watched;
        return p;
    }
};

TEST_F(CleanersTest, TweenCleanerRemovesItsObjectAtTheEndOfTheFrameOfDone) {
    auto& cleaner = world.createObject("sparkle").addComponent<TweenCleaner>();
    auto& p = probe("sparkle");
    runner.step();
    // The event is sent in the update of the second frame. Both entries below are true because the
    // object must outlive the lateUpdate of that same frame.
    p.onUpdate = [&] { cleaner.dispatchEvent(); };
    runner.step();
    EXPECT_EQ(p.presentAfterUpdate, (std::vector<bool>{true, true}));
    EXPECT_EQ(world.find("sparkle"), nullptr);
}

TEST_F(CleanersTest, ParticleCleanerRemovesItsObjectOnceTheEffectIsDoneEvenAfterAReset) {
    engine::ParticleEffect::Settings burst;
    // Particles may start until 0.5 s and live for another 0.5 s, so the effect is over after
    // about 1 s, well within the 3 s limit below.
    burst.duration = 0.5f;
    burst.startLifetime = 0.5f;
    auto& go = world.createObject("puff");
    go.addComponent<engine::ParticleEffect>(burst);
    auto& cleaner = go.addComponent<ParticleSystemCleaner>();
    cleaner.ResetEvent();
    std::int64_t doneFrame = 0;
    // Added after the reset, so the reset cannot drop this listener.
    cleaner.ParticleSystemDone.add([&](auto&) { doneFrame = world.time().frameCount; });
    auto& p = probe("puff");

    ASSERT_TRUE(runner.runUntil([&] { return world.find("puff") == nullptr; }, 3));
    ASSERT_GT(doneFrame, 0);
    // The run stops on the first frame without the object. Being equal to doneFrame, it shows that
    // the removal took place in the very frame that reported the end.
    EXPECT_EQ(world.time().frameCount, doneFrame);
    EXPECT_TRUE(p.presentAfterUpdate.back());
}

}  // namespace
