// The code-built message box: what it builds, its layout for screens and safe areas, the press that
// closes it, and staying in front of everything.
#include "src/interface/messagebox/fallback_message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/common/exceptions.h"
#include "tests/interface/support/interface_fixture.h"

namespace {

using VimoUtils::Visual::UI::FallbackMessageBox;
using Option = FallbackMessageBox::ButtonOption;

// Shows real boxes in the fixture's world and reads their objects and sizes back after a layout
// pass.
class FallbackMessageBoxTest : public interfacetest::InterfaceFixture {
protected:
    // Sorting layers are shared by the whole process, so the list set by one test must not reach
    // the next.
    void TearDown() override {
        engine::SortingLayers::reset();
        InterfaceFixture::TearDown();
    }
    // Creates, shows and lays out a box, so sizes can be read as soon as this returns. An empty
    // toggle text means a box without a check box.
    FallbackMessageBox& show(std::vector<Option> buttons, const std::string& toggle = {}) {
        FallbackMessageBox& box = FallbackMessageBox::Create(*world);
        box.Show("Mesaj", std::move(buttons), toggle);
        step();
        return box;
    }
    // A frame, then the layout the renderer would make before drawing.
    void step() {
        runner->step();
        engine::ui::Canvas::forceUpdateCanvases(*world);
    }
    // Walks down one path segment at a time and gives null as soon as a segment is missing. For
    // "Overlay/Dialog" (14 characters) it takes 0 to 7, continues at 8, finds no further slash and
    // so stops at 14; from then becomes 15 and the loop ends.
    static engine::GameObject* find(FallbackMessageBox& box, const std::string& path) {
        engine::Transform* t = &box.transform();
        std::size_t from = 0;
        while (t && from <= path.size()) {
            const std::size_t to = std::min(path.find('/', from), path.size());
            t = t->find(path.substr(from, to - from));
            from = to + 1;
        }
        return t ? &t->gameObject() : nullptr;
    }
    // Needs a box that has already been shown, as the Buttons object is used without a null check.
    // The rectangles come in child order, which the tests rely on matching the order of the
    // options.
    std::vector<engine::ui::RectTransform*> buttonRects(FallbackMessageBox& box) {
        std::vector<engine::ui::RectTransform*> out;
        for (engine::Transform* t : find(box, "Overlay/Dialog/Buttons")->transform().children())
            out.push_back(t->gameObject().getComponent<engine::ui::RectTransform>());
        return out;
    }
    engine::Screen& screen() { return engine::Screen::of(*world); }
};

TEST_F(FallbackMessageBoxTest, BuildsAnOverlayCanvasInFrontWithTheDialogAndAnEventSystem) {
    // With no event system in the world beforehand, the one found below must have been made by the
    // box.
    ASSERT_EQ(engine::ui::EventSystem::current(*world), nullptr);
    FallbackMessageBox& box = show({Option("Am înțeles!", {})}, "Nu mai afișa acest mesaj!");
    EXPECT_EQ(box.gameObject().name(), "FallbackMessageBox");
    auto* canvas = box.gameObject().getComponent<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode(), engine::ui::RenderMode::ScreenSpaceOverlay);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 32767);
    auto* scaler = box.gameObject().getComponent<engine::ui::CanvasScaler>();
    EXPECT_EQ(scaler->referenceResolution(), (engine::Vec2{1024, 720}));
    // Zero makes the scale follow the screen width alone; the expected sizes in the layout cases
    // depend on this.
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0);
    ASSERT_NE(world->find("FallbackMessageBoxEventSystem"), nullptr);

    for (const char* path : {"Overlay/Dialog/MessageViewport/MessageContent/Message",
                             "Overlay/Dialog/Toggle/Checkbox/Checkmark/CheckShortStroke",
                             "Overlay/Dialog/Toggle/Checkbox/Checkmark/CheckLongStroke", "Overlay/Dialog/Toggle/Label",
                             "Overlay/Dialog/Buttons/Button/Label"})
        EXPECT_NE(find(box, path), nullptr) << path;
    EXPECT_EQ(
        find(box, "Overlay/Dialog/MessageViewport/MessageContent/Message")->getComponent<engine::ui::Text>()->text(),
        "Mesaj");
    EXPECT_EQ(find(box, "Overlay/Dialog/Buttons/Button/Label")->getComponent<engine::ui::Text>()->text(),
              "Am înțeles!");
}

TEST_F(FallbackMessageBoxTest, TheCheckBoxStartsUntickedAndShowsItsMarkOnlyWhileTicked) {
    FallbackMessageBox& box = show({Option("OK", {})}, "Nu mai afișa");
    engine::GameObject* mark = find(box, "Overlay/Dialog/Toggle/Checkbox/Checkmark");
    EXPECT_FALSE(box.IsToggleOn());
    EXPECT_FALSE(mark->activeSelf());
    // Goes through the widget rather than the box, so the mark has to follow the toggle's own
    // change of state.
    box.toggle->setIsOn(true);
    EXPECT_TRUE(box.IsToggleOn());
    EXPECT_TRUE(mark->activeSelf());
    box.toggle->setIsOn(false);
    EXPECT_FALSE(mark->activeSelf());

    // Without a toggle text the Toggle object is not built at all, and IsToggleOn must still
    // answer false instead of failing on a missing widget.
    FallbackMessageBox& plain = show({Option("OK", {})});
    EXPECT_EQ(find(plain, "Overlay/Dialog/Toggle"), nullptr);
    EXPECT_FALSE(plain.IsToggleOn());
}

TEST_F(FallbackMessageBoxTest, APressClosesTheBoxThenHandsTheTickedStateOnceOnly) {
    std::vector<std::string> pressed;
    // The plus sign records that the callback was given a ticked state, so one string shows both
    // which button fired and what it received.
    FallbackMessageBox& box = show({Option("Da", [&](bool on) { pressed.push_back(on ? "Da+" : "Da"); }),
                                    Option("Nu", [&](bool on) { pressed.push_back(on ? "Nu+" : "Nu"); })},
                                   "Ține minte");
    box.toggle->setIsOn(true);
    auto buttons = buttonRects(box);
    buttons[1]->gameObject().getComponent<engine::ui::Button>()->onClick.raise();
    EXPECT_TRUE(box.isClosing);
    // No frame has passed since the first press, so the other button still exists and can be
    // raised. Its callback must stay silent because the box is already closing.
    buttons[0]->gameObject().getComponent<engine::ui::Button>()->onClick.raise();
    EXPECT_EQ(pressed, std::vector<std::string>{"Nu+"});
    // The box leaves the world only with the next frame; until then isClosing is the sign that it
    // is finished.
    runner->step();
    EXPECT_EQ(world->find("FallbackMessageBox"), nullptr);
}

TEST_F(FallbackMessageBoxTest, WrongUseFailsLoudly) {
    FallbackMessageBox& box = show({Option("OK", {})});
    // show() has already used up this box's single Show call, so each further call throws, which
    // is why the same call can be repeated below to read the message.
    EXPECT_THROW(box.Show("Din nou", Option("OK", {})), VimoUtils::InvalidOperationException);
    try {
        box.Show("Din nou", Option("OK", {}));
    } catch (const VimoUtils::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "This FallbackMessageBox has already been shown.");
    }
    try {
        FallbackMessageBox::Create(*world).Show("Fără butoane", std::vector<Option>{});
        // Reached only if nothing was thrown; without it, a missing exception would let the test
        // pass.
        ADD_FAILURE() << "no buttons accepted";
    } catch (const VimoUtils::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Provide at least one button.");
        EXPECT_EQ(e.paramName(), "buttons");
    }
    try {
        // The label is checked when the option is constructed, before any box is involved.
        Option unnamed("", {});
        ADD_FAILURE() << "empty label accepted";
    } catch (const VimoUtils::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "A button label is required.");
        EXPECT_EQ(e.paramName(), "label");
    }
}

// Screen size and safe area are in pixels, the anchor is a fraction of the screen, and the dialog
// size is in canvas units, where the screen is always 1024 wide.
struct LayoutCase {
    const char* name;
    int width, height;
    engine::Rect safeArea;  // empty: the whole screen
    engine::Vec2 anchor, dialog;
};

class FallbackLayout : public FallbackMessageBoxTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(FallbackLayout, TheDialogSitsInTheSafeAreaScaledToTheReferenceWidthAndClamped) {
    const LayoutCase& c = GetParam();
    // Reported before the box exists, so its very first layout must already use these values.
    screen().reportSize(c.width, c.height, false);
    screen().reportSafeArea(c.safeArea);
    const std::string longLabel(60, 'x');
    // The long label asks for 60 * 9 + 28 = 568 and so always meets the limit, while the short one
    // asks for 91 and meets it only in a very small dialog.
    FallbackMessageBox& box = show({Option(longLabel, {}), Option("Închide", {})});
    engine::ui::RectTransform& dialog = *box.dialogRect;
    EXPECT_NEAR(dialog.anchorMin().x, c.anchor.x, 1e-4);
    EXPECT_NEAR(dialog.anchorMin().y, c.anchor.y, 1e-4);
    // Equal anchors pin the dialog to one point, the centre of the safe area, so its size does not
    // stretch with the parent.
    EXPECT_EQ(dialog.anchorMin(), dialog.anchorMax());
    EXPECT_NEAR(dialog.size().x, c.dialog.x, 0.01);
    EXPECT_NEAR(dialog.size().y, c.dialog.y, 0.01);

    // Two buttons share the row: each at most (dialog width - 64 - 8) / 2 and 360; a short label asks
    // for 9 per character + 28 ("Închide" has 7 characters in 8 bytes).
    const float limit = std::min((c.dialog.x - 72) / 2, 360.f);
    auto buttons = buttonRects(box);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_NEAR(buttons[0]->size().x, limit, 0.01);
    // With a 921.6 wide dialog the limit is 360 and the short button keeps its 91. With a 240 wide
    // one the limit is (240 - 72) / 2 = 84, so even the short button is cut down.
    EXPECT_NEAR(buttons[1]->size().x, std::min(limit, 91.f), 0.01);
    EXPECT_NEAR(buttons[0]->size().y, 40, 0.01);
}

// The dialog takes 0.9 of the safe width and 0.82 of the safe height in canvas units, with 240 as
// the lower bound for both and 760 as the upper bound for the height. For the notch case the scale
// is 1280 / 1024 = 1.25, so 1160 / 1.25 * 0.9 = 835.2 and 720 / 1.25 * 0.82 = 472.32, while the
// anchor is (120 + 580) / 1280 = 0.546875. The portrait case would be about 1493 high and is held
// at 760.
INSTANTIATE_TEST_SUITE_P(
    Screens, FallbackLayout,
    ::testing::Values(
        LayoutCase{"Reference", 1024, 720, {}, {0.5f, 0.5f}, {921.6f, 590.4f}},
        LayoutCase{"DoubleSize", 2048, 1440, {}, {0.5f, 0.5f}, {921.6f, 590.4f}},
        LayoutCase{"NotchOnTheLeft", 1280, 720, {120, 0, 1160, 720}, {0.546875f, 0.5f}, {835.2f, 472.32f}},
        LayoutCase{"BarAtTheBottom", 1024, 720, {0, 100, 1024, 620}, {0.5f, 0.5694444f}, {921.6f, 508.4f}},
        LayoutCase{"PortraitClampsTheHeight", 720, 1280, {}, {0.5f, 0.5f}, {921.6f, 760}},
        LayoutCase{"FlatScreenClampsToTheMinimum", 1024, 200, {}, {0.5f, 0.5f}, {921.6f, 240}},
        LayoutCase{"NarrowSafeAreaLimitsTheButtons", 1024, 720, {312, 0, 400, 720}, {0.5f, 0.5f}, {360, 590.4f}},
        LayoutCase{"TinySafeAreaClampsBoth", 1024, 720, {500, 300, 24, 24}, {0.5f, 0.4333333f}, {240, 240}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FallbackMessageBoxTest, RotatingTheDeviceReLaysTheDialogInTheNextFrame) {
    FallbackMessageBox& box = show({Option("OK", {})});
    EXPECT_NEAR(box.dialogRect->size().y, 472.32f, 0.01);  // 1280x720
    screen().reportSize(720, 1024, false);
    screen().reportSafeArea({0, 0, 720, 960});
    // Nothing tells the box about the change; it has to notice during this frame that size and
    // safe area differ from the last ones it stored.
    step();
    EXPECT_EQ(box.lastScreenWidth, 720);
    EXPECT_EQ(box.lastSafeArea, (engine::Rect{0, 0, 720, 960}));
    // The safe area is centred at 480 of 1024 pixels. Its height is 960 / (720 / 1024) = 1365.3
    // units, of which 0.82 is about 1120, so the upper bound of 760 applies.
    EXPECT_NEAR(box.dialogRect->anchorMin().y, 480.f / 1024, 1e-4);
    EXPECT_NEAR(box.dialogRect->size().y, 760, 0.01);
}

TEST_F(FallbackMessageBoxTest, StaysInFrontOfSiblingsAndOnTheHighestSortingLayer) {
    // The last name in the list is the highest layer, so the box has to pick "Popups".
    engine::SortingLayers::set({"Default", "Foreground", "Popups"});
    auto& parent = world->createObject("Parent");
    // Built by hand instead of with show(), because the box must get its parent before it is
    // shown.
    FallbackMessageBox& box = FallbackMessageBox::Create(*world);
    box.transform().setParent(&parent.transform());
    box.Show("Mesaj", Option("OK", {}));
    // A panel added later becomes the last sibling and would be drawn over the box. Together with
    // the lowered sorting order below, it gives the next frame two things to put right.
    world->createObject("LaterPanel", &parent.transform());
    box.canvas->setSortingOrder(3);
    runner->step();
    EXPECT_EQ(parent.transform().child(parent.transform().childCount() - 1), &box.transform());
    EXPECT_EQ(box.canvas->sortingLayerName(), "Popups");
    EXPECT_EQ(box.canvas->sortingOrder(), 32767);
}

}  // namespace
