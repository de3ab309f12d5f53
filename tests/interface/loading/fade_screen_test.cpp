/*
 * Runs fade screens in a headless world whose clock moves in fixed frames of 0.05 s, and checks
 * state, alpha and the active flag at chosen moments. The fixture's create() subscribes a handler
 * that stores each reported state with the world time, so tests can compare both the order and the
 * timing of the reports. Fades progress only while the runner advances, whereas a kill takes
 * effect inside the call. Refused calls are recognised by their exact warning text in the captured
 * log.
 */
#include "src/interface/loading/fade_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/world.h"
#include "src/common/exceptions.h"
#include "tests/support/log_capture.h"

namespace {

using namespace VimoUtils::Visual::FadeScreen;
using engine::LogKind;

constexpr const char* kBusy = "Cannot start new fade operation because one is already in progress!";
constexpr const char* kKilled = "Fade screen instance cannot be re-used after kill! Method call will be ignored!";
constexpr double kStep = 0.05;

struct Change {
    FadeState state;
    double at;
};

class FadeScreenTest : public ::testing::Test {
protected:
    // The handler is added once the screen exists, so only later changes are recorded. Screens
    // created in the same test share one list, and an entry does not tell which screen it came
    // from.
    FadeScreen& create(FadeState initial) {
        FadeScreen& f = FadeScreen::CreateFadeScreen(initial, "Overlay");
        f.addFadeEventHandler([this](FadeScreen&, FadeState s) { changes.push_back({s, world.time().time}); });
        return f;
    }
    float alpha(const FadeScreen& f) const { return f.renderer()->color().a; }
    bool shown(const FadeScreen& f) const { return f.gameObject().activeSelf(); }

    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
    engine::World world;
    // The runner works on the world, so it is declared after it: members are built in this order
    // and destroyed in reverse.
    engine::HeadlessRunner runner{world, kStep};
    std::vector<Change> changes;
};

TEST_F(FadeScreenTest, CreatedAtRestWithAScreenCoveringBlackPixel) {
    FadeScreen& hidden = create(FadeState::INVISIBLE);
    EXPECT_EQ(hidden.gameObject().name(), "FadeScreen");
    EXPECT_EQ(hidden.CurrentState(), FadeState::INVISIBLE);
    EXPECT_FALSE(shown(hidden));
    EXPECT_EQ(hidden.renderer()->color(), hidden.transparent);
    EXPECT_EQ(hidden.renderer()->sortingLayerName(), "Overlay");
    EXPECT_EQ(hidden.transform().localScale(), (engine::Vec3{3552, 2000, 1}));
    EXPECT_EQ(hidden.renderer()->sprite()->texture()->pixel(0, 0), 0x000000ffu);

    FadeScreen& covering = create(FadeState::VISIBLE);
    EXPECT_TRUE(shown(covering));
    EXPECT_EQ(covering.renderer()->color(), (engine::Color{0, 0, 0, 1}));
    EXPECT_TRUE(changes.empty());
}

TEST_F(FadeScreenTest, FadeInOutShowsBlackThenFadesOutAfterTheDelay) {
    FadeScreen& f = create(FadeState::INVISIBLE);
    // The arguments give a 0.5 s fade to black, 1 s of full cover, and a 0.5 s fade out: black at
    // 0.5 s, fading again from 1.5 s, hidden at 2.0 s.
    f.FadeInOut(0.5f, 1);
    EXPECT_EQ(f.CurrentState(), FadeState::IN_TRANSITION);
    EXPECT_TRUE(shown(f));
    // Half of the 0.5 s fade has passed, hence an alpha near 0.5; the tolerance leaves room for
    // rounding.
    runner.runFor(0.25);
    EXPECT_NEAR(alpha(f), 0.5f, 0.01f);
    runner.runFor(1.2);  // 1.45 s: one frame before the fade-out
    EXPECT_EQ(f.CurrentState(), FadeState::VISIBLE);
    EXPECT_EQ(alpha(f), 1.f);
    runner.runFor(1);
    EXPECT_EQ(f.CurrentState(), FadeState::INVISIBLE);
    EXPECT_FALSE(shown(f));
    EXPECT_EQ(alpha(f), 0.f);

    ASSERT_EQ(changes.size(), 4u);
    const FadeState order[] = {FadeState::IN_TRANSITION, FadeState::VISIBLE, FadeState::IN_TRANSITION,
                               FadeState::INVISIBLE};
    const double expectedAt[] = {0, 0.5, 1.5, 2.0};
    // The margin of 1e-9 absorbs the rounding that builds up because 0.05 has no exact binary
    // form.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(changes[i].state, order[i]) << i;
        // Each step lands at most one frame (the end-of-frame wait) after its time.
        EXPECT_GE(changes[i].at, expectedAt[i] - 1e-9) << i;
        EXPECT_LE(changes[i].at, expectedAt[i] + kStep + 1e-9) << i;
    }
}

TEST_F(FadeScreenTest, AFadeWhileOneRunsIsRefused) {
    FadeScreen& f = create(FadeState::VISIBLE);
    f.FadeOut(0.5f);
    runner.runFor(0.2);
    // The fade-out is 0.2 s into its 0.5 s here. Both calls are dropped, not queued: after 0.7 s
    // in all the screen is hidden, with only the start and the end of the first fade reported.
    f.FadeIn(0.5f);
    f.FadeInOut(0.5f, 1);
    EXPECT_EQ(log.count(LogKind::Warning, kBusy), 2);
    runner.runFor(0.5);
    EXPECT_EQ(f.CurrentState(), FadeState::INVISIBLE);
    EXPECT_EQ(alpha(f), 0.f);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].state, FadeState::INVISIBLE);
}

TEST_F(FadeScreenTest, KillFinishesTheRunningFadeAndFreezesTheScreen) {
    FadeScreen& f = create(FadeState::INVISIBLE);
    f.FadeIn(1);
    runner.runFor(0.3);
    // The second argument decides whether the kill reports its own state. With false the screen
    // goes to INVISIBLE silently, so the list stops at the VISIBLE of the fade that was cut short.
    f.KillFade(FadeState::INVISIBLE, false);
    // The running fade completed first (its VISIBLE report), then the kill's own state, unreported.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].state, FadeState::VISIBLE);
    EXPECT_TRUE(f.Killed());
    EXPECT_EQ(f.CurrentState(), FadeState::INVISIBLE);
    EXPECT_EQ(alpha(f), 0.f);
    EXPECT_FALSE(shown(f));

    f.FadeIn(0.5f);
    f.FadeOut(0.5f);
    f.FadeInOut(0.5f, 1);
    EXPECT_EQ(log.count(LogKind::Warning, kKilled), 3);
    runner.runFor(2);
    EXPECT_EQ(f.CurrentState(), FadeState::INVISIBLE);
    EXPECT_EQ(changes.size(), 2u);
    // An explicit dispatch still works on a killed screen and delivers the current state, the one
    // the silent kill held back.
    f.dispatchStateChange();
    EXPECT_EQ(changes.back().state, FadeState::INVISIBLE);
}

TEST_F(FadeScreenTest, KillDuringFadeInOutKeepsTheCoverAndStopsTheFadeOut) {
    FadeScreen& f = create(FadeState::INVISIBLE);
    f.FadeInOut(0.5f, 1);
    // At 0.8 s the fade-in is over (0.5 s) and the fade-out is still waiting for 1.5 s, so the
    // kill lands in the hold between them.
    runner.runFor(0.8);
    f.KillFade(FadeState::VISIBLE, true);
    EXPECT_EQ(changes.back().state, FadeState::VISIBLE);
    runner.runFor(3);
    EXPECT_EQ(f.CurrentState(), FadeState::VISIBLE);
    EXPECT_TRUE(shown(f));
    EXPECT_EQ(alpha(f), 1.f);
    // No warning means that nothing called a fade on the dead screen later: the waiting fade-out
    // was cancelled, not attempted and refused.
    EXPECT_EQ(log.count(LogKind::Warning, kKilled), 0);
}

TEST_F(FadeScreenTest, KillTowardsTransitionIsAnError) {
    FadeScreen& f = create(FadeState::INVISIBLE);
    try {
        f.KillFade(FadeState::IN_TRANSITION, true);
        FAIL() << "no exception";
    } catch (const VimoUtils::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Invalid state for kill!");
    }
    // The rejected state must leave the screen usable, which the fade below confirms by starting
    // normally.
    EXPECT_FALSE(f.Killed());
    f.FadeIn(0.1f);
    EXPECT_EQ(f.CurrentState(), FadeState::IN_TRANSITION);
}

}  // namespace
