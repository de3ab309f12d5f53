// The left/right chooser: the arrows stop at the ends, writes through CurrentOptionIndex are announced
// and the "without event" ones are not, and bad indexes and options are refused.
#include "src/interface/settings/text_options_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "src/common/exceptions.h"
#include "tests/interface/support/interface_fixture.h"

namespace {

using VimoUtils::ArgumentException;
using VimoUtils::Interface::UI::TextOptionsUI;

// A chooser with three options at index 0, its two arrows and its text, plus a record of what it
// announces. No settings panel is involved.
class TextOptionsUITest : public interfacetest::InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        namespace build = engine::ui::build;
        auto& root = build::overlayCanvas(*world, "Chooser", {1280, 720}, 0.5f);
        left = &build::button(root, "Left", "<");
        right = &build::button(root, "Right", ">");
        text = &build::text(root, "Option", "", 20);
        chooser = &root.gameObject().addComponent<TextOptionsUI>();
        chooser->LeftButton.reset(left);
        chooser->RightButton.reset(right);
        chooser->TextElement.reset(text);
        // The options are set before the listener is added, so `events` starts empty whatever the
        // set-up does.
        chooser->SetOptions({"slabă", "medie", "bună"});
        chooser->OnOptionChanged.add(
            [this](int index, const std::string& option) { events.emplace_back(index, option); });
        runner->step();  // the arrows are wired before the first frame
    }

    TextOptionsUI* chooser = nullptr;
    engine::ui::Button *left = nullptr, *right = nullptr;
    engine::ui::Text* text = nullptr;
    // Index and text are kept together and in order, so one comparison covers how many
    // announcements came, their order and their content.
    std::vector<std::pair<int, std::string>> events;
};

TEST_F(TextOptionsUITest, TheArrowsStepThroughTheOptionsAndStopAtBothEnds) {
    // Index 0 is the left end, so just the right arrow can be pressed.
    EXPECT_FALSE(left->interactable());
    EXPECT_TRUE(right->interactable());
    EXPECT_EQ(text->text(), "slabă");

    right->onClick.raise();
    right->onClick.raise();
    EXPECT_EQ(chooser->CurrentOptionIndex(), 2);
    EXPECT_EQ(text->text(), "bună");
    EXPECT_TRUE(left->interactable());
    EXPECT_FALSE(right->interactable());

    // Pressed at the edge anyway (the button's own state aside): the index stays, the event repeats it.
    chooser->ButtonClick(+1);
    EXPECT_EQ(chooser->CurrentOptionIndex(), 2);
    // The step is limited to the list rather than refused: 2 - 5 = -3 becomes 0, and that is
    // announced as option 0.
    chooser->ButtonClick(-5);
    EXPECT_EQ(chooser->CurrentOptionIndex(), 0);
    // Four calls give four events; the third repeats {2, "bună"} because the step to 3 was held at
    // 2.
    EXPECT_EQ(events, (std::vector<std::pair<int, std::string>>{{1, "medie"}, {2, "bună"}, {2, "bună"}, {0, "slabă"}}));
}

TEST_F(TextOptionsUITest, SettingWithoutEventShowsTheOptionButTellsNobody) {
    chooser->SetOptionWithoutEvent(1);
    EXPECT_EQ(text->text(), "medie");
    // The overload that takes text finds the option by its content and selects its index, here 2.
    chooser->SetOptionWithoutEvent(std::string("bună"));
    EXPECT_EQ(chooser->TextOption(), "bună");
    // The arrows follow a silent change as well: the last option is shown, so the right one is
    // off.
    EXPECT_FALSE(right->interactable());
    EXPECT_TRUE(events.empty());

    // The same listener does hear this write, so the empty record above was not due to a listener
    // that was never connected.
    chooser->setCurrentOptionIndex(0);
    EXPECT_EQ(events, (std::vector<std::pair<int, std::string>>{{0, "slabă"}}));
}

TEST_F(TextOptionsUITest, IndexesAndOptionsOutsideTheListAreRefusedAndChangeNothing) {
    // Starting from index 1 rather than the initial 0 makes a refused call that resets the chooser
    // visible in the checks at the end.
    chooser->SetOptionWithoutEvent(1);
    // These are the nearest values on each side of the valid indexes 0 to 2. Both the announcing
    // and the silent setter must refuse them.
    for (int bad : {-1, 3}) {
        try {
            chooser->setCurrentOptionIndex(bad);
            ADD_FAILURE() << bad;
        } catch (const ArgumentException& e) {
            EXPECT_STREQ(e.what(), "Invalid option index, must be between 0 and 3");
        }
        EXPECT_THROW(chooser->SetOptionWithoutEvent(bad), ArgumentException);
    }
    try {
        // A text that is not in the list throws as well and is repeated in the message, instead of
        // selecting some default.
        chooser->SetOptionWithoutEvent(std::string("maximă"));
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Option not found in options list: maximă");
    }
    EXPECT_EQ(chooser->CurrentOptionIndex(), 1);
    EXPECT_EQ(text->text(), "medie");
    EXPECT_TRUE(events.empty());
}

TEST_F(TextOptionsUITest, NewOptionsKeepTheIndex) {
    chooser->SetOptionWithoutEvent(1);
    // Index 1 was "medie" and now stands for "complet". It is also the last of two options, so the
    // text and the right arrow must both be refreshed without a new selection.
    chooser->SetOptions({"în fereastră", "complet"});
    EXPECT_EQ(chooser->CurrentOptionIndex(), 1);
    EXPECT_EQ(text->text(), "complet");
    EXPECT_FALSE(right->interactable());
}

}  // namespace
