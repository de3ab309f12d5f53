// The scene's message box: the countdown, the answer a frame after the press, pointer events off
// while it is open, listeners replaced at every opening.
#include "src/interface/messagebox/message_box.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "src/interface/menu/menu_pointer.h"
#include "tests/interface/support/interface_fixture.h"

namespace {

using VimoUtils::Interface::MenuPointer;
using VimoUtils::Interface::UI::MessageBox;
using Type = MessageBox::MessageBoxType;
using Answer = MessageBox::MessageBoxButton;

// Builds the box by hand on an inactive canvas root, so every test starts with it closed and opens
// it through Activate.
class MessageBoxTest : public interfacetest::InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        MenuPointer::reset();
        // Records what the box asks of the pointer hook. pointerOn starts true, so false means
        // that opening switched events off, and true after an answer means they were switched on
        // again.
        MenuPointer::get().setCaptureEvents = [this](bool on) { pointerOn = on; };
        namespace build = engine::ui::build;
        engine::ui::RectTransform& root = build::overlayCanvas(*world, "MessageBox", {1024, 720}, 0);
        text = &build::text(root, "Text", "", 22);
        yes = &build::button(root, "Yes", "Da");
        no = &build::button(root, "No", "Nu");
        ok = &build::button(root, "Ok", "OK");
        box = &root.gameObject().addComponent<MessageBox>();
        box->textField.reset(text);
        box->yesButton.reset(yes);
        box->noButton.reset(no);
        box->okButton.reset(ok);
        root.gameObject().setActive(false);
    }
    void TearDown() override {
        MenuPointer::reset();
        InterfaceFixture::TearDown();
    }
    // Call this after Activate, because opening drops handlers that were added earlier.
    void listen() {
        box->MessageBoxButtonPressed.add([this](Answer a) { answers.push_back(a); });
    }
    bool open() const { return box->gameObject().activeSelf(); }

    MessageBox* box = nullptr;
    engine::ui::Text* text = nullptr;
    engine::ui::Button *yes = nullptr, *no = nullptr, *ok = nullptr;
    bool pointerOn = true;
    std::vector<Answer> answers;
};

// Follows one countdown from 15 to 0. The zero is shown for a frame before NO is delivered, and
// the box then stays silent.
TEST_F(MessageBoxTest, TheTimedQuestionCountsDownEverySecondAndRunningOutAnswersNo) {
    box->Activate(Type::YES_NO_TIMEOUT, "În %T% secunde (%T%)", 15);
    listen();
    EXPECT_TRUE(open());
    EXPECT_FALSE(pointerOn);
    EXPECT_EQ(text->text(), "În 15 secunde (15)");
    // The stored message keeps its %T% marks while the visible text has both replaced, so later
    // ticks can still fill in a new number.
    EXPECT_EQ(box->currentMessage, "În %T% secunde (%T%)");
    // Slightly more than one second, so that the first tick has surely passed.
    runner->runFor(1.01);
    EXPECT_EQ(text->text(), "În 14 secunde (14)");

    // Stops on the very frame that shows 0, which makes the single step below enough to tell the
    // text change from the answer.
    runner->runUntil([&] { return text->text() == "În 0 secunde (0)"; }, 15);
    EXPECT_TRUE(answers.empty());
    runner->step();
    EXPECT_EQ(answers, std::vector<Answer>{Answer::NO});
    EXPECT_TRUE(pointerOn);
    EXPECT_FALSE(open());
    // Three more seconds would expose a countdown that kept running after the box closed.
    runner->runFor(3);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(MessageBoxTest, ThePressIsAnsweredOneFrameLaterThenPointerEventsComeBackAndThePanelHides) {
    box->Activate(Type::YES_NO, "Sigur?", 0);
    listen();
    // Raising the click runs the button's handlers at once, yet the answer, the pointer switch and
    // the hiding all wait for the next step.
    yes->onClick.raise();
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(pointerOn);
    EXPECT_TRUE(open());
    runner->step();
    EXPECT_EQ(answers, std::vector<Answer>{Answer::YES});
    EXPECT_TRUE(pointerOn);
    EXPECT_FALSE(open());
}

TEST_F(MessageBoxTest, TwoPressesInOneFrameAnswerOnce) {
    box->Activate(Type::YES_NO_TIMEOUT, "%T%", 1);
    listen();
    no->onClick.raise();
    yes->onClick.raise();
    // Two seconds also outlast the one-second countdown. A timer that survived the press would add
    // a second NO to the list.
    runner->runFor(2);
    EXPECT_EQ(answers, std::vector<Answer>{Answer::NO});
}

TEST_F(MessageBoxTest, HandlersSubscribedBeforeOpeningAreDropped) {
    listen();
    box->Activate(Type::OK, "Gata", 0);
    ok->onClick.raise();
    // The box still closes after the press even though nobody is left to hear the answer.
    runner->step(2);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(open());
}

// yesNo true expects Yes and No visible and Ok hidden; false expects the reverse. The text is
// compared with shown.
struct ButtonsCase {
    Type type;
    bool yesNo;
    const char* shown;
};

class MessageBoxButtons : public MessageBoxTest, public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(MessageBoxButtons, EachTypeShowsItsButtonsAndOnlyTheTimedOneFillsInTheSeconds) {
    box->Activate(GetParam().type, "În %T% secunde", 7);
    EXPECT_EQ(yes->gameObject().activeSelf(), GetParam().yesNo);
    EXPECT_EQ(no->gameObject().activeSelf(), GetParam().yesNo);
    EXPECT_EQ(ok->gameObject().activeSelf(), !GetParam().yesNo);
    EXPECT_EQ(text->text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Types, MessageBoxButtons,
                         ::testing::Values(ButtonsCase{Type::YES_NO_TIMEOUT, true, "În 7 secunde"},
                                           ButtonsCase{Type::YES_NO, true, "În %T% secunde"},
                                           ButtonsCase{Type::OK, false, "În %T% secunde"}));

TEST_F(MessageBoxTest, ReopeningWhileCountingRestartsTheCountdownOnce) {
    box->Activate(Type::YES_NO_TIMEOUT, "%T%", 10);
    runner->runFor(0.5);
    // Without arguments, Activate reuses the stored message and the seconds left. No tick has
    // passed after 0.5 s, so it starts from 10 again.
    box->Activate();
    runner->runFor(0.75);  // 1.25 s after the first opening, 0.75 s after the second
    // A surviving first countdown would have ticked at 1.0 s and shown 9 here. The later checks
    // fall at 1.05 s and 2.05 s after reopening, giving 9 and then 8, one tick each.
    EXPECT_EQ(text->text(), "10");
    runner->runFor(0.3);
    EXPECT_EQ(text->text(), "9");
    runner->runFor(1);
    EXPECT_EQ(text->text(), "8");
}

// Reopened after a time-out (or opened with no time), the box must not count below zero for ever.
TEST_F(MessageBoxTest, NoTimeLeftAnswersNoAtTheFirstTickWithoutGoingNegative) {
    box->Activate(Type::YES_NO_TIMEOUT, "%T%", 1);
    runner->runFor(1.2);
    ASSERT_FALSE(open());
    EXPECT_EQ(box->currentTime, 0);

    // Reopens with the 0 seconds left by the time-out, not the original 1. The first tick must
    // answer NO instead of moving on to -1.
    box->Activate();
    listen();
    EXPECT_EQ(text->text(), "0");
    runner->runFor(1.2);
    EXPECT_EQ(answers, std::vector<Answer>{Answer::NO});
    EXPECT_EQ(text->text(), "0");
    EXPECT_EQ(box->currentTime, 0);
}

// The listener opens a new question while the first answer is still being delivered, so the
// closing that belongs to the first must not hide the second.
TEST_F(MessageBoxTest, AListenerThatAsksTheNextQuestionKeepsTheBoxOpen) {
    box->Activate(Type::YES_NO, "Prima?", 0);
    box->MessageBoxButtonPressed.add([this](Answer) {
        box->Activate(Type::OK, "A doua", 0);
        // Subscribing after the inner Activate ties the recorder to the second question, which is
        // why answers ends up holding OK alone.
        listen();
    });
    yes->onClick.raise();
    runner->step(2);
    EXPECT_TRUE(open());
    EXPECT_FALSE(pointerOn);
    EXPECT_EQ(text->text(), "A doua");
    ok->onClick.raise();
    runner->step();
    EXPECT_EQ(answers, std::vector<Answer>{Answer::OK});
    EXPECT_FALSE(open());
}

TEST_F(MessageBoxTest, ForceClosingIsRefusedWithAWarning) {
    box->Activate(Type::OK, "Gata", 0);
    box->closeMe();
    runner->step();
    EXPECT_TRUE(open());
    EXPECT_TRUE(log.has(engine::LogKind::Warning, "Messagebox cannot be force closed!"));
}

}  // namespace
