/*
 * Checks where UI elements end up once layout groups, scroll views and canvas scaling have run.
 * The tests build elements under the fixture's overlay canvas, set sizes or scroll positions, and
 * step the runner so that layout happens before anything is measured. Results are read as screen
 * rectangles with y growing upwards, or from the recording renderer for clipping and draw order.
 * The last test asks a scaler for its factors directly, without a canvas layout.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Rect;
using engine::Vec2;
namespace ui = engine::ui;
namespace build = engine::ui::build;

class LayoutTest : public ::testing::Test, public enginetest::UiFixture {
protected:
    // Returns the layout element rather than the rect, so a caller that wants to nest children
    // under it goes back through the game object to the image's rectTransform().
    ui::LayoutElement& sized(ui::RectTransform& parent, const std::string& name) {
        return build::image(parent, name, {1, 1, 1, 1}).gameObject().addComponent<ui::LayoutElement>();
    }
    // The name must belong to an existing object with a RectTransform, as both lookups are
    // dereferenced directly.
    ui::RectTransform& find(const std::string& name) { return *world.find(name)->getComponent<ui::RectTransform>(); }

    void buildScene() {
        auto& bar = build::image(*canvas, "TopBar", {1, 1, 1, 1}).rectTransform();
        // Anchored to both top corners, the bar takes the canvas width plus a size delta of 0; the
        // pivot on its top edge makes its 50 units hang down from there.
        bar.setAnchors({0, 1}, {1, 1});
        bar.setPivot({0.5f, 1});
        bar.setSizeDelta({0, 50});

        auto& panel = build::image(*canvas, "Panel", {1, 1, 1, 1}, {400, 300}).rectTransform();
        auto& column = panel.gameObject().addComponent<ui::VerticalLayoutGroup>();
        column.setPadding({10, 10, 10, 10});
        column.setSpacing(5);
        // Children fill the width, but height is not forced on them, which leaves the free height
        // to B, the flexible one.
        column.setChildForceExpand(true, false);
        sized(panel, "A").setPreferredHeight(40);
        auto& b = sized(panel, "B");
        b.setMinHeight(20);
        b.setPreferredHeight(30);
        b.setFlexibleHeight(1);
        auto& ignored = sized(panel, "Ignored");
        // This element and the inactive one below must take neither height nor spacing: only A, B
        // and Row count, with two gaps between them.
        ignored.setIgnoreLayout(true);
        auto& rowEl = sized(panel, "Row");
        rowEl.setPreferredHeight(50);
        auto& row = rowEl.gameObject().addComponent<ui::HorizontalLayoutGroup>();
        row.setSpacing(10);
        row.setChildForceExpand(false, true);
        sized(rowEl.gameObject().getComponent<ui::Image>()->rectTransform(), "R1").setPreferredWidth(100);
        sized(rowEl.gameObject().getComponent<ui::Image>()->rectTransform(), "R2").setFlexibleWidth(1);
        auto& hidden = sized(panel, "Hidden");
        hidden.setPreferredHeight(500);
        hidden.gameObject().setActive(false);
    }
};

// Canvas units; scaling with width from 800x600 gives factor 2 (canvas 800x450) at 1600x900 and
// factor 1 (canvas 800x800) at 800x800.
TEST_F(LayoutTest, CanvasWithLayoutGroupsAtTwoScreenSizes) {
    buildScene();
    // Expected rectangles in canvas units, for the 800x450 and the 800x800 canvas. Inside its
    // padding the panel is 380x280; the preferred heights 40 + 30 + 50 and two gaps of 5 use 130,
    // and B adds the remaining 150 to its 30, giving 180. In the row, R2 gets 380 - 100 - 10 =
    // 270.
    struct Row {
        const char* name;
        Rect wide, square;
    } table[] = {
        {"TopBar", {0, 400, 800, 50}, {0, 750, 800, 50}},
        {"Panel", {200, 75, 400, 300}, {200, 250, 400, 300}},
        {"A", {210, 325, 380, 40}, {210, 500, 380, 40}},
        {"B", {210, 140, 380, 180}, {210, 315, 380, 180}},  // takes the free height
        {"Row", {210, 85, 380, 50}, {210, 260, 380, 50}},
        {"R1", {210, 85, 100, 50}, {210, 260, 100, 50}},
        {"R2", {320, 85, 270, 50}, {320, 260, 270, 50}},
    };
    struct Screen {
        int w, h;
        float scale;
        bool wide;
    } screens[] = {{1600, 900, 2, true}, {800, 800, 1, false}};
    // The same scene goes through both sizes, so the second pass also checks that a changed screen
    // lays everything out again.
    for (const auto& s : screens) {
        engine::Screen::of(world).reportSize(s.w, s.h, false);
        runner.step();
        for (const auto& row : table) {
            Rect e = s.wide ? row.wide : row.square;
            Rect got = screenRect(find(row.name));
            EXPECT_NEAR(got.x, e.x * s.scale, 1e-3) << row.name << " at " << s.w;
            EXPECT_NEAR(got.y, e.y * s.scale, 1e-3) << row.name << " at " << s.w;
            EXPECT_NEAR(got.width, e.width * s.scale, 1e-3) << row.name << " at " << s.w;
            EXPECT_NEAR(got.height, e.height * s.scale, 1e-3) << row.name << " at " << s.w;
        }
    }
}

TEST_F(LayoutTest, ShrinksTowardsMinimumWhenSpaceIsShort) {
    buildScene();
    find("Panel").setSizeDelta({400, 120});  // inner 100: mins 0 + 20 + 0 and preferences 40 + 30 + 50 plus 10 spacing
    runner.step();
    // t = (90 - 20) / (120 - 20) = 0.7 of the way from minimum to preferred.
    EXPECT_NEAR(find("A").size().y, 28, 1e-3);
    // B's flexible height plays no part here, since nothing is left over: 28 + 27 + 35 plus 10 of
    // spacing fill the inner 100 exactly.
    EXPECT_NEAR(find("B").size().y, 20 + 10 * 0.7f, 1e-3);
    EXPECT_NEAR(find("Row").size().y, 35, 1e-3);
}

TEST_F(LayoutTest, ContentSizeFitterAndScrollViewClampAndMask) {
    auto& view = build::verticalScrollView(*canvas, "Scroll", {200, 100});
    auto& content = *view.content();
    for (int i = 0; i < 5; ++i) sized(content, "Item" + std::to_string(i)).setPreferredHeight(40);
    runner.step();
    EXPECT_NEAR(content.size().y, 5 * 40 + 4 * 4, 1e-3);  // preferred height with spacing 4
    EXPECT_NEAR(content.size().x, 200, 1e-3);
    // 1 is the top of the content and 0 the bottom, so a fresh view starts at the top.
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 1);

    view.setVerticalNormalizedPosition(0);  // scrolled to the bottom
    runner.step();
    Rect viewport = screenRect(*view.viewport());
    Rect last = screenRect(find("Item4"));
    // At the bottom, the lower edge of the last item meets the lower edge of the viewport.
    EXPECT_NEAR(last.y, viewport.y, 1e-3);

    content.setAnchoredPosition({0, 5000});  // past the end: clamped at layout
    runner.step();
    // The furthest scroll is the content height less the viewport height, 216 - 100 = 116.
    EXPECT_NEAR(content.anchoredPosition().y, 216 - 100, 1e-3);

    // Scrolled by 116, the first item (0 to 40 from the top) is wholly out of view, yet it is
    // still submitted; the clip rectangle is what hides it.
    const auto* item0 = device.find("Item0");
    ASSERT_NE(item0, nullptr);
    EXPECT_TRUE(item0->clipped);
    EXPECT_EQ(item0->clip, viewport);
    EXPECT_EQ(device.find("Viewport"), nullptr);  // the mask's own graphic is hidden
}

TEST_F(LayoutTest, SiblingOrderDrivesLayoutAndDrawOrder) {
    auto& panel = build::element(*canvas, "Panel", {100, 100});
    panel.gameObject().addComponent<ui::VerticalLayoutGroup>();
    sized(panel, "First").setPreferredHeight(10);
    sized(panel, "Second").setPreferredHeight(10);
    // Moving Second to the front of its siblings puts it at the top of the column and also draws
    // it first, beneath later siblings.
    find("Second").setSiblingIndex(0);
    runner.step();
    EXPECT_GT(screenRect(find("Second")).y, screenRect(find("First")).y);
    auto order = device.drawOrder();
    // The exact match also shows that the panel, made as a bare element, draws nothing of its own.
    EXPECT_EQ(order, (std::vector<std::string>{"Second", "First"}));
}

}  // namespace

namespace {

// The blend of width and height matching, and the cap that keeps the reference rectangle on the
// screen: a 1280x720 layout on 4:3 and 21:9 screens.
TEST(CanvasScaler, KeepsTheReferenceInsideAtEveryAspect) {
    engine::World world;
    auto& scaler = world.createObject("Canvas").addComponent<engine::ui::CanvasScaler>();
    scaler.setScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
    scaler.setReferenceResolution({1280, 720});
    scaler.setMatchWidthOrHeight(0.5f);
    // At a match of 0.5 the blend is the geometric mean of the two ratios. For 1024x768 they are
    // 0.8 and 1.0667, so the blend is 0.9237, at which the 1280 reference would need 1182 pixels
    // of width; the cap takes the smaller ratio, 0.8. Where both ratios agree, the cap changes
    // nothing.
    struct Case {
        engine::Vec2 screen;
        float blended, kept;
    } cases[] = {
        {{1280, 720}, 1, 1}, {{1024, 768}, 0.9237f, 0.8f}, {{2560, 1080}, 1.7321f, 1.5f}, {{1920, 1080}, 1.5f, 1.5f}};
    for (const auto& c : cases) {
        // Set on every pass because the scaler is shared and the previous case left the cap on.
        scaler.setKeepsReferenceInside(false);
        EXPECT_NEAR(scaler.scaleFactorFor(c.screen), c.blended, 1e-3) << c.screen.x;
        scaler.setKeepsReferenceInside(true);
        EXPECT_NEAR(scaler.scaleFactorFor(c.screen), c.kept, 1e-3) << c.screen.x;
    }
}

}  // namespace
