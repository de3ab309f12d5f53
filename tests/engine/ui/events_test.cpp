/*
 * Drives UI controls with injected mouse, text and key input and checks both their state and the
 * callbacks they raise. The fixture puts an OK button in the middle of the canvas and counts its
 * clicks, so tests about other controls can also tell whether a press leaked through to it. Input
 * takes effect when the runner steps. The pointer helpers step by themselves, while new or moved
 * elements need a step before they are aimed at. Positions are screen pixels with y upward, equal
 * to canvas units here because screen and canvas are both 800x600.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

namespace ui = engine::ui;
namespace build = engine::ui::build;

class UiEventsTest : public ::testing::Test, public enginetest::UiFixture {
protected:
    void SetUp() override {
        button = &build::button(*canvas, "Button", "OK", {160, 40});
        button->onClick.add([this] { ++clicks; });
        // The centre is read from the laid-out corners, so a frame has to run between building the
        // button and measuring it.
        runner.step();
        at = centre(button->gameObject().getOrAddComponent<ui::RectTransform>());
    }
    ui::Button* button = nullptr;
    int clicks = 0;
    // Button centre in screen pixels, measured once in SetUp; a test that moved or resized the
    // button would have to measure it again.
    engine::Vec2 at;
};

// A click needs press and release on the same enabled, active button. The count stays at 1 through
// each refused attempt, so a wrongly accepted one shows up at the check right after it.
TEST_F(UiEventsTest, ButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    click(at);
    EXPECT_EQ(clicks, 1);
    press(at);
    release({10, 10});  // released elsewhere
    EXPECT_EQ(clicks, 1);
    click({10, 10});
    EXPECT_EQ(clicks, 1);
    button->setInteractable(false);
    click(at);
    EXPECT_EQ(clicks, 1);
    button->setInteractable(true);
    button->gameObject().setActive(false);
    click(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, TopmostElementTakesTheClickAndTheSystemCanBeSwitchedOff) {
    // Created after the button under the same parent, the half-transparent cover lies above it and
    // takes the press even though it has no click handler of its own.
    auto& cover = build::image(*canvas, "Cover", {0, 0, 0, 0.5f}, {800, 600});
    runner.step();
    click(at);
    EXPECT_EQ(clicks, 0);
    // With raycasts off the cover is still drawn, but the pointer passes through to the button.
    cover.setRaycastTarget(false);
    click(at);
    EXPECT_EQ(clicks, 1);

    // A later overlay canvas with a higher order covers the first one.
    auto& top = build::overlayCanvas(world, "Top", {800, 600}, 0, 5);
    build::image(top, "Blocker", {1, 1, 1, 1}, {800, 600});
    runner.step();
    auto hits = ui::EventSystem::current(world)->raycastAll(at);
    // Stops the test here when nothing was hit, since front() on an empty vector is undefined.
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().graphic->gameObject().name(), "Blocker");
    // Takes the blocker out of the way; otherwise the last click below could not reach the button.
    top.gameObject().setActive(false);

    ui::EventSystem::current(world)->setEnabled(false);
    EXPECT_EQ(ui::EventSystem::current(world), nullptr);
    click(at);
    EXPECT_EQ(clicks, 1);
    // current() gives null while the system is disabled, so the test has to look it up through the
    // world to switch it on again.
    world.findObjectOfType<ui::EventSystem>(true)->setEnabled(true);
    click(at);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiEventsTest, SliderFollowsPressAndDrag) {
    auto& s = build::slider(*canvas, "Slider", {200, 20});
    s.gameObject().getComponent<ui::RectTransform>()->setAnchoredPosition({0, -100});
    std::vector<float> values;
    // Collects each notified value, which separates changes that notify from silent ones.
    s.onValueChanged.add([&](float v) { values.push_back(v); });
    runner.step();
    // The slider spans x 300..500 at y 200.
    press({450, 200});
    // (450 - 300) / 200 = 0.75: the press alone moves the value, before any drag.
    EXPECT_NEAR(s.value(), 0.75f, 1e-4);
    // (350 - 300) / 200 = 0.25. The y of 205 plays no part, as the slider is horizontal.
    moveTo({350, 205});
    EXPECT_NEAR(s.value(), 0.25f, 1e-4);
    release({350, 205});
    // One entry for the press and one for the drag; the release at the same point changes nothing
    // and so reports nothing.
    EXPECT_EQ(values.size(), 2u);
    EXPECT_EQ(clicks, 0);
    // The handle followed the value.
    auto* handle = s.handleRect();
    EXPECT_NEAR(centre(*handle).x, 350, 1e-3);

    s.setRange(0, 10);
    s.setWholeNumbers(true);
    // (366 - 300) / 200 = 0.33, which is 3.3 on the range 0 to 10 and becomes 3 with whole numbers
    // on.
    click({366, 200});  // 0.33 of the way
    EXPECT_FLOAT_EQ(s.value(), 3);
    s.setValueWithoutNotify(8);
    // The last reported value is still 3 although the slider now holds 8, because the silent
    // setter skips the callback.
    EXPECT_EQ(values.back(), 3);
    // 42 lies beyond the range and is clamped to its upper end, 10.
    s.setValue(42);
    EXPECT_FLOAT_EQ(s.value(), 10);
}

TEST_F(UiEventsTest, ToggleFlipsOnClickAndReportsChanges) {
    auto& t = build::toggle(*canvas, "Toggle", "Sound", {200, 28});
    t.gameObject().getComponent<ui::RectTransform>()->setAnchoredPosition({0, 100});
    std::vector<bool> changes;
    t.onValueChanged.add([&](bool on) { changes.push_back(on); });
    runner.step();
    ASSERT_FALSE(t.graphic()->enabled());
    click({400, 400});
    EXPECT_TRUE(t.isOn());
    EXPECT_TRUE(t.graphic()->enabled());
    click({400, 400});
    t.setIsOnWithoutNotify(true);
    // Two clicks give true, then false. The silent switch back to true leaves no third entry.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(UiEventsTest, InputFieldEditsAndEndsEditOnlyFromTheUser) {
    auto& f = build::inputField(*canvas, "Name", "your name", {200, 32});
    f.gameObject().getComponent<ui::RectTransform>()->setAnchoredPosition({0, 150});
    std::vector<std::string> ended, changed;
    f.onEndEdit.add([&](const std::string& s) { ended.push_back(s); });
    f.onValueChanged.add([&](const std::string& s) { changed.push_back(s); });
    f.setText("from code");
    EXPECT_TRUE(ended.empty());
    // Setting text from code reports a value change but does not count as the end of an edit.
    EXPECT_EQ(changed, std::vector<std::string>{"from code"});
    f.setText("");

    click({400, 450});
    ASSERT_TRUE(f.isFocused());
    // The last letter takes two bytes in UTF-8, so the single Backspace below has to remove a
    // whole character, not a byte, to leave "An".
    input().text("Ană");
    runner.step();
    input().key(engine::KeyCode::Backspace, true);
    runner.step();
    // Released after the frame that handled it, so the key is not still held down when Return is
    // pressed.
    input().key(engine::KeyCode::Backspace, false);
    EXPECT_EQ(f.text(), "An");
    EXPECT_EQ(f.textComponent()->text(), "An");
    input().key(engine::KeyCode::Return, true);
    runner.step();
    EXPECT_EQ(ended, std::vector<std::string>{"An"});
    EXPECT_FALSE(f.isFocused());

    click({400, 450});
    click(at);  // a click elsewhere ends the edit too
    // The second edit changed nothing, yet ending it reports the text again.
    EXPECT_EQ(ended, (std::vector<std::string>{"An", "An"}));
    // The click that ended the edit also reached the button; losing focus does not swallow it.
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, DraggingAScrollViewScrollsWithoutClickingItsButtons) {
    auto& view = build::verticalScrollView(*canvas, "Scroll", {200, 100});
    view.gameObject().getComponent<ui::RectTransform>()->setAnchoredPosition({0, -200});  // y 50..150
    int itemClicks = 0;
    for (int i = 0; i < 5; ++i) {
        auto& b = build::button(*view.content(), "Item" + std::to_string(i), "item", {200, 40});
        b.gameObject().addComponent<ui::LayoutElement>().setPreferredHeight(40);
        b.onClick.add([&] { ++itemClicks; });
    }
    runner.step();
    // The press lands on Item0, which fills y 110 to 150 before scrolling. The drag then takes the
    // click away from it.
    press({400, 120});
    moveTo({400, 140});
    moveTo({400, 170});
    release({400, 170});
    EXPECT_EQ(itemClicks, 0);
    // The content moves by the full pointer travel, 170 - 120 = 50, with nothing lost to a drag
    // threshold.
    EXPECT_NEAR(view.content()->anchoredPosition().y, 50, 1e-3);
    // Scrolled by 50, the content's top is at y 200, so y 120 is 80 below it. Items are 40 high
    // and 4 apart, which puts Item1 at 44 to 84 and makes it the one clicked.
    click({400, 120});
    EXPECT_EQ(itemClicks, 1);
    // Item4 now spans y -16 to 24 and would be under this point, but the viewport ends at y 50 and
    // masks input as well as drawing.
    click({400, 20});  // below the viewport: masked away
    EXPECT_EQ(itemClicks, 1);
}

// Counts what the pointer resting on the button reports.
class HoverCounter : public engine::Component, public ui::PointerHoverHandler {
public:
    void onPointerEnter() override { ++enters; }
    void onPointerExit() override { ++exits; }
    int enters = 0, exits = 0;
};

TEST_F(UiEventsTest, HoverEntersOnceAndExitsWhenThePointerLeavesOrTheSystemStops) {
    // Being a component on the button's own object is enough for the counter to be told about the
    // pointer.
    auto& hover = button->gameObject().addComponent<HoverCounter>();
    moveTo({10, 10});
    moveTo(at);
    moveTo(at + engine::Vec2{5, 0});  // still on it
    runner.step();
    EXPECT_EQ(hover.enters, 1);
    EXPECT_EQ(hover.exits, 0);
    moveTo({10, 10});
    EXPECT_EQ(hover.exits, 1);
    click(at);  // a tap comes onto it with its press
    EXPECT_EQ(hover.enters, 2);
    EXPECT_EQ(clicks, 1);
    ui::EventSystem::current(world)->setEnabled(false);
    // The exit arrives from the disabling itself, with no frame stepped in between, so nothing is
    // left thinking it is hovered.
    EXPECT_EQ(hover.exits, 2);
}

}  // namespace
