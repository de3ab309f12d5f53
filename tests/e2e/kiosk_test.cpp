// Kiosk mode as a parent and a child meet it in the whole product: the menu's close button, Escape,
// the window's close and the gear ask the parent gate; the right answer quits or opens the settings,
// wrong answers do not, and three of them lock the gate for 30 seconds of the scaled clock. Without
// kiosk mode the same taps quit and open at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/demo/menu_panels.h"
#include "content/demo/tap.h"
#include "engine/backend/null/null_renderer.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/platform_services.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/data/i_settings.h"
#include "src/data/settings_factory.h"
#include "src/interface/gate/parent_gate.h"
#include "src/interface/gate/parent_gate_lockout.h"
#include "src/interface/kiosk/kiosk_mode.h"
#include "src/interface/menu/main_interface.h"
#include "src/interface/messagebox/message_box.h"
#include "src/interface/settings/text_options_ui.h"
#include "tests/e2e/support/game_road.h"

namespace {

using VimoUtils::Interface::Gate::ParentGate;
using VimoUtils::Interface::Gate::ParentGateLockout;
using VimoUtils::Interface::Kiosk::KioskMode;

// Press and release must carry the same finger number to count as one touch.
constexpr int kFinger = 4;

// Averages two opposite corners: (100, 50) and (300, 150) give (200, 100). The corners are used as
// screen points unchanged, which holds only for a canvas laid out in screen pixels.
engine::Vec2 screenCentre(const engine::GameObject& object) {
    auto c = object.getComponent<engine::ui::RectTransform>()->worldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// Each test calls start first, with or without kiosk mode, and then acts through real touches and
// keys. The answering helpers read the gate's current question on every call, so they still work
// after the question has changed, but they need an open gate.
class KioskRoad : public e2etest::GameRoad {
protected:
    void start(bool kiosk) {
        // The choice has to be in the options before the base SetUp runs with them.
        options.kiosk = kiosk;
        GameRoad::SetUp();
        // UI taps land where the canvas was last laid out for drawing.
        engine::Graphics::of(*world).setDevice(&device);
        // The first start passes the menu once on its way to the introduction.
        ASSERT_TRUE(runner->runUntil(
            [&] { return std::count(scenes.begin(), scenes.end(), "Interface") >= 2 && !world->scenes().loading(); },
            60));
        runner->runFor(2);
        ASSERT_EQ(active(), "Interface");
    }
    // Left empty so that the test framework does not start the product before the test has chosen
    // the mode; start calls the base version itself.
    void SetUp() override {}

    // A member and not a local of start, because the world is given only its address and goes on
    // drawing after start returns.
    engine::NullRenderer device;

    engine::platform::Application& application() {
        return engine::platform::PlatformServices::of(*world).application();
    }
    // Null when no gate is open, which the tests use to tell that it has closed. It is looked up
    // afresh on each call, so no pointer to a closed gate is kept.
    ParentGate* gate() { return ParentGate::Find(*world); }
    // The true makes the search include inactive objects, since tests also ask for the panel while
    // it is closed.
    demo::DemoSettingsPanel& panel() { return *world->findObjectOfType<demo::DemoSettingsPanel>(true); }

    void tap(const std::string& object) {
        ASSERT_TRUE(demo::tapObject(*world, object)) << object;
        runner->step(3);
    }
    // Finger down and up arrive before the same step, so the press has no length. That is enough
    // for a button or a wrong digit, but never for the right digit, which must be held.
    void tapUi(const engine::GameObject& object) {
        auto& input = engine::Input::of(*world);
        input.touchDown(kFinger, screenCentre(object));
        input.touchUp(kFinger, screenCentre(object));
        runner->step(3);
    }
    // Holds the finger on the point for that many seconds of frames, then lifts it.
    void hold(engine::Vec2 point, double seconds) {
        auto& input = engine::Input::of(*world);
        input.touchDown(kFinger, point);
        // The frames run while the finger is down, so the product sees the hold grow with its own
        // clock.
        runner->runFor(seconds);
        input.touchUp(kFinger, point);
        runner->step(3);
    }
    void holdDigit(int digit, double seconds) { hold(screenCentre(gate()->digitButton(digit).gameObject()), seconds); }
    // The extra 0.2 seconds keep the hold above the limit even if the frames do not add up to it
    // exactly.
    void answerRight() { holdDigit(gate()->question().target, ParentGate::HOLD_SECONDS + 0.2); }
    // Takes the next digit, and the remainder wraps 9 round to 0, so the answer is always a digit
    // on the pad and never the right one.
    void answerWrong() { tapUi(gate()->digitButton((gate()->question().target + 1) % 10).gameObject()); }
    void pressEscape() {
        auto& input = engine::Input::of(*world);
        input.key(engine::KeyCode::Escape, true);
        // One frame with the key down, so that the press is seen before the release arrives.
        runner->step();
        input.key(engine::KeyCode::Escape, false);
        runner->step(2);
    }
    // Sprites lie in the world and go through the main camera, unlike the canvas objects, whose
    // corners serve as screen points directly.
    engine::Vec2 spriteOnScreen(const std::string& name) {
        return engine::Camera::main(*world)->worldToScreenPoint(world->find(name)->transform().position()).xy();
    }
};

TEST_F(KioskRoad, KioskModeHoldsTheScreenAndTheWindowAndTheCloseButtonQuitsOnlyAfterTheRightAnswer) {
    start(true);
    EXPECT_TRUE(engine::Screen::of(*world).fullScreen());
    EXPECT_TRUE(application().keepScreenAwake());
    EXPECT_TRUE(application().grabKeyboard());

    tap("QuitButton");
    ASSERT_NE(gate(), nullptr);
    EXPECT_FALSE(application().quitRequested());
    const std::string question = gate()->questionText().text();
    EXPECT_NE(question.find("Ține apăsat trei secunde pe numărul"), std::string::npos) << question;

    // A child's quick tap on the right number and a wrong number: no quitting, a new question.
    tapUi(gate()->digitButton(gate()->question().target).gameObject());
    EXPECT_EQ(gate()->statusText().text(), "Ține apăsat mai mult: trei secunde.");
    // Half a second short of the limit, so even a real hold on the right number does not open the
    // gate.
    holdDigit(gate()->question().target, ParentGate::HOLD_SECONDS - 0.5);
    answerWrong();
    ASSERT_NE(gate(), nullptr);
    // Two tries left out of three: only the wrong digit was counted, and the two short presses on
    // the right one cost nothing.
    EXPECT_EQ(gate()->statusText().text(), "Nu este numărul cerut. Încercări rămase: 2.");
    EXPECT_FALSE(application().quitRequested());

    // The window's own close (Alt+F4) while the gate is open: still one gate, no quitting.
    EXPECT_FALSE(application().windowCloseRequested());
    // A step, so that anything the refused close has set off would show in the checks that follow.
    runner->step();
    EXPECT_FALSE(application().quitRequested());

    answerRight();
    EXPECT_EQ(gate(), nullptr);
    EXPECT_TRUE(application().quitRequested());
}

TEST_F(KioskRoad, EscapeAndTheWindowCloseAskTheGateAndBackLeavesTheMenuWorking) {
    start(true);
    pressEscape();
    ASSERT_NE(gate(), nullptr);
    // Back is the way out without an answer: the gate goes, and nothing that was asked for
    // happens.
    tapUi(gate()->backButton().gameObject());
    EXPECT_EQ(gate(), nullptr);
    EXPECT_FALSE(application().quitRequested());

    // False refuses the close. The gate appears only with the next frame, hence the step before
    // looking for it.
    EXPECT_FALSE(application().windowCloseRequested());
    runner->step();
    ASSERT_NE(gate(), nullptr) << "the window's close asks the gate";
    tapUi(gate()->backButton().gameObject());

    // The menu's pointer is back after the gate: the gear asks again.
    tap("SettingsButton");
    ASSERT_NE(gate(), nullptr);
    answerRight();
    EXPECT_TRUE(panel().gameObject().activeSelf());
    EXPECT_FALSE(application().quitRequested());
}

TEST_F(KioskRoad, TheLongPressOnTheGearClearsTheVideoMemoryOnlyAfterTheRightAnswer) {
    start(true);
    auto& preferences = engine::platform::PlatformServices::of(*world).preferences();
    using VimoUtils::Interface::MainInterface;
    // Puts a value in place first, because otherwise the key would be missing from the start and
    // its removal would prove nothing.
    preferences.setInt(MainInterface::LOGO_RETRY_COUNT, 2);
    // Held 0.3 seconds past the limit, so that it counts as the long press and not as a tap on the
    // gear.
    hold(spriteOnScreen("SettingsButton"), MainInterface::RESETTING_TIMEOUT + 0.3);
    ASSERT_NE(gate(), nullptr);
    // The long press alone has changed nothing yet; clearing the memory and opening the settings
    // both wait for the answer.
    EXPECT_TRUE(preferences.hasKey(MainInterface::LOGO_RETRY_COUNT));
    EXPECT_FALSE(panel().gameObject().activeSelf());
    answerRight();
    EXPECT_FALSE(preferences.hasKey(MainInterface::LOGO_RETRY_COUNT));
    EXPECT_TRUE(panel().gameObject().activeSelf());
}

TEST_F(KioskRoad, ThreeWrongAnswersLockTheGateForThirtySecondsOfTheScaledClock) {
    start(true);
    tap("SettingsButton");
    for (int i = 0; i < ParentGateLockout::MAX_WRONG; ++i) {
        ASSERT_NE(gate(), nullptr) << i;
        answerWrong();
    }
    // The third wrong answer shows the lock-out at once: no digits, the seconds left, only Back.
    auto lockedAtOnce = [&] {
        // A failed assertion here leaves only the lambda, not the test around it.
        ASSERT_NE(gate(), nullptr);
        EXPECT_TRUE(gate()->lockedOut());
        // Asks about the whole hierarchy, so the digits also count as hidden when it is their
        // parent that is switched off.
        EXPECT_FALSE(gate()->digitButton(0).gameObject().activeInHierarchy());
        EXPECT_TRUE(gate()->backButton().gameObject().activeInHierarchy());
    };
    lockedAtOnce();
    EXPECT_NE(gate()->questionText().text().find("peste 30 s"), std::string::npos) << gate()->questionText().text();
    runner->runFor(2);
    // The text counts down with the clock: 30 seconds less the 2 just run.
    EXPECT_NE(gate()->questionText().text().find("peste 28 s"), std::string::npos) << gate()->questionText().text();
    EXPECT_FALSE(panel().gameObject().activeSelf());
    tapUi(gate()->backButton().gameObject());
    EXPECT_EQ(gate(), nullptr);

    // Asked again (the close button this time): still locked.
    tap("QuitButton");
    // The first gate was opened from the gear and this one from the close button, so the lock does
    // not end with the gate that caused it.
    lockedAtOnce();

    // Half speed: 40 seconds of frames are 20 of the scaled clock, still locked.
    world->setTimeScale(0.5);
    // 40 seconds at half speed add 20 to the 2 already gone, about 22 of the 30.
    runner->runFor(40);
    EXPECT_TRUE(gate()->lockedOut());
    world->setTimeScale(1);
    // 22 and 7.5 make 29.5, just short of the end. The frames stepped for the taps also count and
    // have to fit in the half second that is left.
    runner->runFor(7.5);  // two seconds went by while it showed the first time
    EXPECT_TRUE(gate()->lockedOut());
    // About 30.5 seconds in all, so the lock is over and the same gate shows its digits again
    // without being reopened.
    runner->runFor(1);
    ASSERT_FALSE(gate()->lockedOut());
    EXPECT_TRUE(gate()->digitButton(gate()->question().target).gameObject().activeInHierarchy());
    EXPECT_FALSE(application().quitRequested());
    // This gate came from the close button, so the right answer quits instead of opening the
    // settings.
    answerRight();
    EXPECT_TRUE(application().quitRequested());
}

TEST_F(KioskRoad, TheParentTurnsKioskModeOffAndOnInTheSettingsAndTheChoiceIsStored) {
    start(false);
    auto& preferences = engine::platform::PlatformServices::of(*world).preferences();
    // A window on a larger desktop: full screen changes the size.
    auto& screen = engine::Screen::of(*world);
    // Plays the part of the window system: it answers each request by reporting the new size and
    // mode back to the screen.
    screen.resolutionRequested.add(
        [&screen](int, int, bool full) { screen.reportSize(full ? 1920 : 1280, full ? 1080 : 720, full); });
    tap("SettingsButton");
    ASSERT_EQ(gate(), nullptr);
    ASSERT_TRUE(panel().gameObject().activeSelf());
    tapUi(panel().KioskSelector->RightButton->gameObject());
    // Choosing in the selector is only a preview; the mode, the screen and the stored value are
    // checked after Apply.
    tapUi(panel().ApplyButton->gameObject());
    EXPECT_TRUE(KioskMode::of(*world).enabled());
    EXPECT_TRUE(engine::Screen::of(*world).fullScreen());
    // The fallback is the opposite of the expected value, here and at the end of the test, so a
    // missing key cannot pass for a stored choice.
    EXPECT_EQ(preferences.getInt(KioskMode::SETTING, 0), 1);
    // Gives a confirmation box time to appear before the test says that there is none.
    runner->runFor(1);
    EXPECT_EQ(world->findObjectOfType<VimoUtils::Interface::UI::MessageBox>(), nullptr)
        << "the full screen of kiosk mode is no new resolution to confirm";

    tap("SettingsButton");
    ASSERT_NE(gate(), nullptr);
    answerRight();
    ASSERT_TRUE(panel().gameObject().activeSelf());
    tapUi(panel().KioskSelector->LeftButton->gameObject());
    tapUi(panel().ApplyButton->gameObject());
    EXPECT_FALSE(KioskMode::of(*world).enabled());
    EXPECT_FALSE(application().grabKeyboard());
    // True lets the window close at once, where kiosk mode answered false.
    EXPECT_TRUE(application().windowCloseRequested());
    EXPECT_EQ(preferences.getInt(KioskMode::SETTING, 1), 0);
}

TEST_F(KioskRoad, TheScreenModeChooserShowsTheRealScreenModeAsKioskModeComesAndGoes) {
    start(false);
    auto& screen = engine::Screen::of(*world);
    screen.resolutionRequested.add(
        [&screen](int, int, bool full) { screen.reportSize(full ? 1920 : 1280, full ? 1080 : 720, full); });
    // Reads the chooser's text anew on each call, so the same check serves before and after Apply.
    auto shownMode = [this] { return panel().ScreenModeSelector->TextOption(); };
    tap("SettingsButton");
    ASSERT_EQ(shownMode(), "în fereastră");
    tapUi(panel().KioskSelector->RightButton->gameObject());
    EXPECT_EQ(shownMode(), "complet") << "kiosk mode chosen: it will be full screen";
    tapUi(panel().ApplyButton->gameObject());
    ASSERT_TRUE(screen.fullScreen());
    EXPECT_EQ(shownMode(), "complet");
    // The chooser must not move away from full screen while kiosk mode is on, even when its own
    // button is tapped.
    tapUi(panel().ScreenModeSelector->LeftButton->gameObject());
    EXPECT_EQ(shownMode(), "complet") << "kiosk mode keeps the full screen";
    runner->runFor(1);

    tap("SettingsButton");
    // Kiosk mode is on by now, so the gear leads to the gate first.
    answerRight();
    ASSERT_TRUE(panel().gameObject().activeSelf());
    EXPECT_EQ(shownMode(), "complet");
    tapUi(panel().KioskSelector->LeftButton->gameObject());
    EXPECT_EQ(shownMode(), "în fereastră") << "leaving kiosk mode gives the window back";
    tapUi(panel().ApplyButton->gameObject());
    EXPECT_FALSE(screen.fullScreen()) << "the window stays a window";
    EXPECT_EQ(shownMode(), "în fereastră");
    // The stored setting has to agree with the real window, or the two would differ although the
    // screen looks right.
    EXPECT_FALSE(VimoUtils::Data::SettingsFactory::Settings()->isFullScreen());
}

TEST_F(KioskRoad, AStoredChoiceTurnsKioskModeOnWhenTheMenuOpens) {
    start(false);
    EXPECT_FALSE(KioskMode::of(*world).enabled());
    // Written straight to the preferences, past the settings panel, so the running product does
    // not know of it until the menu is loaded again.
    engine::platform::PlatformServices::of(*world).preferences().setInt(KioskMode::SETTING, 1);
    world->scenes().loadScene("Interface");
    // The new scene needs a few frames to load and start before it has taken up the stored choice.
    runner->step(3);
    EXPECT_TRUE(KioskMode::of(*world).enabled());
    tap("QuitButton");
    EXPECT_NE(gate(), nullptr);
    EXPECT_FALSE(application().quitRequested());
}

TEST_F(KioskRoad, WithoutKioskModeTheCloseButtonAndTheWindowQuitAtOnce) {
    start(false);
    // The counterpart of the kiosk tests: the close is allowed on the first request, with no gate
    // in between.
    EXPECT_TRUE(application().windowCloseRequested());
    tap("QuitButton");
    EXPECT_EQ(gate(), nullptr);
    EXPECT_TRUE(application().quitRequested());
}

}  // namespace
