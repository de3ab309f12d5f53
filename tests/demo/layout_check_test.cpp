// The layout check names each element that leaves the screen, overlaps a clickable one or is too
// small for a finger, and nothing else.
#include "content/demo/layout_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider2d.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "src/events/sprite_mouse_event.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using demo::LayoutElement;

// Joins each fault's element and text into one line, in the order findLayoutFaults returns them,
// so comparing lists checks names, wording, order and count at once. Rectangles written by hand
// and those collected from a world both come through here, the latter at the same 1024x768.
std::vector<std::string> faultsOf(const std::vector<LayoutElement>& elements, engine::Vec2 screen = {1024, 768}) {
    std::vector<std::string> out;
    for (const auto& f : demo::findLayoutFaults(elements, screen)) out.push_back(f.element + " " + f.what);
    return out;
}

TEST(LayoutCheck, NamesEachMisplacedElement) {
    // Rectangles are x, y, width, height with y growing upwards: quit fills 900 to 1000 by 650 to
    // 750, inside 1024x768, while star, from 700 to 800, is cut at the top. The flag after them
    // says clickable.
    const LayoutElement quit{"quit", {900, 650, 100, 100}, true};
    struct Case {
        const char* why;
        std::vector<LayoutElement> elements;
        std::vector<std::string> faults;
    };
    // gear at 850, 600 shares a 50x50 corner with quit, a fault; at 800, 650 it ends at x = 900
    // where quit begins, and passes. The same label rectangle passes once its fourth value, 0,
    // ties it to quit, the first element.
    const Case cases[] = {
        {"inside, apart, finger-sized", {quit, {"gear", {10, 650, 100, 100}, true}}, {}},
        {"cut at the right", {{"quit", {980, 650, 100, 100}, true}}, {"quit leaves the screen"}},
        {"cut at the left", {{"back", {-60, 10, 100, 100}, true}}, {"back leaves the screen"}},
        {"cut at the top", {{"star", {400, 700, 100, 100}, true}}, {"star leaves the screen"}},
        {"a text cut at the bottom", {{"title", {300, -20, 400, 60}, false}}, {"title leaves the screen"}},
        {"two buttons on each other, said once", {quit, {"gear", {850, 600, 100, 100}, true}}, {"quit overlaps gear"}},
        {"a small button on a large tap area", {quit, {"pitch", {500, 300, 524, 468}, true}}, {}},
        {"a text over another's button", {quit, {"label", {920, 660, 50, 30}, false}}, {"label overlaps quit"}},
        {"a button's own label", {quit, {"label", {920, 660, 50, 30}, false, 0}}, {}},
        {"two texts may touch", {{"a", {10, 10, 100, 40}, false}, {"b", {50, 20, 100, 40}, false}}, {}},
        {"edges that only touch", {quit, {"gear", {800, 650, 100, 100}, true}}, {}},
        {"too small to tap", {{"dot", {500, 400, 20, 60}, true}}, {"dot is smaller than 36 px (20x60)"}},
        {"a small text is fine", {{"note", {500, 400, 20, 10}, false}}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(faultsOf(c.elements), c.faults) << c.why;
}

TEST(LayoutCheck, TheSmallestTapGrowsWithTheScreen) {
    // The limit follows the height: 34 / 720 and 51 / 1080 are the same share, which gives about
    // 36.3 at 768.
    EXPECT_NEAR(demo::smallestTapPixels({1280, 720}), 34, 0.1);
    EXPECT_NEAR(demo::smallestTapPixels({2560, 1080}), 51, 0.1);
    // 40 px is enough at 768 px high, not at 1080.
    const std::vector<LayoutElement> button{{"b", {100, 100, 40, 40}, true}};
    EXPECT_TRUE(faultsOf(button, {1024, 768}).empty());
    EXPECT_EQ(faultsOf(button, {1920, 1080}).size(), 1u);
}

TEST(LayoutCheck, OnlyFaultsThatStayInPlaceInEveryLookAreKept) {
    const demo::LayoutFault cut{"quit", "leaves the screen", {980, 650, 100, 100}};
    // Same element and same text, 300 lower, so only the rectangle can tell the two faults apart.
    demo::LayoutFault fallen = cut;
    fallen.where.y -= 300;
    EXPECT_EQ(demo::lastingFaults({{cut}, {cut}}).size(), 1u);
    EXPECT_TRUE(demo::lastingFaults({{cut}, {}}).empty()) << "it came into place";
    EXPECT_TRUE(demo::lastingFaults({{cut}, {fallen}}).empty()) << "it moves: a falling leaf";
}

// A 16:9 scene on a 4:3 screen: the corner button of a camera of fixed height is cut; one that keeps
// the laid-out width in view is not. A UI button pushed past its canvas's edge is cut, and its label
// with it (but the label over its own button is no overlap).
class LayoutCheckWorld : public ::testing::Test, public enginetest::RenderFixture {
protected:
    void SetUp() override {
        engine::Screen::of(world).reportSize(1024, 768, true);
        // The button reaches x = 7.9 + 0.55 = 8.45. With a half height of 5 a 4:3 view ends at
        // 6.67, and the half width of 5 * 16 / 9 = 8.89 set in the tests takes it in.
        auto& quit = world.createObject("Quit");
        quit.transform().setPosition({7.9f, 4, 0});
        quit.addComponent<engine::BoxCollider2D>().setSize({1.1f, 1.1f});
        quit.addComponent<VimoUtils::Events::SpriteMouseEvent>();
    }
    std::vector<std::string> faults() {
        // A step comes before each collection, so a camera or anchor changed since the last call
        // is counted.
        runner.step(1);
        return faultsOf(demo::collectLayoutElements(world), {1024, 768});
    }
};

TEST_F(LayoutCheckWorld, FindsAWorldButtonCutByANarrowScreen) {
    EXPECT_EQ(faults(), std::vector<std::string>{"Quit leaves the screen"});
    camera->setMinimumHalfWidth(5 * 16.f / 9);
    EXPECT_TRUE(faults().empty());
}

TEST_F(LayoutCheckWorld, FindsAUiButtonAndItsLabelPastTheCanvasEdge) {
    camera->setMinimumHalfWidth(5 * 16.f / 9);
    auto& canvas = engine::ui::build::overlayCanvas(world, "Canvas", {1280, 720}, 0.5f, 0);
    auto& ok = engine::ui::build::button(canvas, "Ok", "Înapoi", {160, 60});
    auto* rect = ok.gameObject().getComponent<engine::ui::RectTransform>();
    rect->setAnchors({0, 0.5f}, {0, 0.5f});
    // Anchored to the left edge by its middle, a button 160 wide starts at 40 - 80 = -40; at 100
    // it starts at 20, and its label comes back with it.
    rect->setAnchoredPosition({40, 0});
    EXPECT_EQ(faults(),
              (std::vector<std::string>{"Canvas/Ok leaves the screen", "Canvas/Ok/Label (text) leaves the screen"}));
    rect->setAnchoredPosition({100, 0});
    EXPECT_TRUE(faults().empty());
}

}  // namespace
