#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace {

namespace ui = engine::ui;
namespace build = engine::ui::build;

class UiTextTest : public ::testing::Test, public enginetest::UiFixture {
protected:
    // Fixed metrics: a character is half the size wide; lines are 1.2 sizes high.
    ui::Text& makeText(const std::string& content, engine::Vec2 size) {
        auto& t = build::text(*canvas, "Text", content, 10, size);
        t.setFont(engine::Font::fixedMetrics());
        return t;
    }
};

TEST_F(UiTextTest, BestFitReportsTheSizeUsed) {
    auto& t = makeText("abcd efgh", {100, 30});
    t.setBestFit(true, 5, 40);
    runner.step();
    // Size 23 would need 4.5 * 23 = 103.5. Breaking into two lines does not help, as the box is
    // only 30 high.
    EXPECT_FLOAT_EQ(t.usedFontSize(), 22);  // one line: 4.5 * 22 = 99 <= 100
    t.rectTransform().setSizeDelta({100, 60});
    runner.step();
    // Size 26 would need 62.4 of the 60 available.
    EXPECT_FLOAT_EQ(t.usedFontSize(), 25);  // two lines of 2.4 * 25 = 60 fit as well
    t.setBestFit(false);
    // Without best fit the size given at creation counts again, at once and without a step.
    EXPECT_FLOAT_EQ(t.usedFontSize(), 10);
}

TEST_F(UiTextTest, FindsLinksUnderScreenPointsAndRaisesClicks) {
    auto& t = makeText("Go <link=\"SUPPORT_LINK_ID\">here</link> now\n<link=\"second\">x</link>", {200, 50});
    t.rectTransform().setPivot({0, 1});  // top-left corner at the screen centre (400, 300)
    runner.step();
    // "Go " takes x 0 to 15 and "here" 15 to 35 on the first line, y 0 to 12; "x" takes 0 to 5 on
    // the second, y 12 to 24. Two of the cases probe just inside opposite corners of the first
    // link.
    struct Case {
        engine::Vec2 box;  // from the text's top left, y downward
        std::string link;
    } cases[] = {
        {{20, 6}, "SUPPORT_LINK_ID"},
        {{16, 1}, "SUPPORT_LINK_ID"},
        {{34, 11}, "SUPPORT_LINK_ID"},
        {{10, 6}, ""},  // "Go "
        {{40, 6}, ""},  // " now"
        {{2, 18}, "second"},
        {{8, 18}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.findLinkAt({400 + c.box.x, 300 - c.box.y}), c.link) << c.box.x << "," << c.box.y;
    EXPECT_EQ(t.linkIds(), (std::vector<std::string>{"SUPPORT_LINK_ID", "second"}));

    std::vector<std::string> clicked;
    t.linkClicked.add([&](const std::string& id) { clicked.push_back(id); });
    click({420, 294});
    // Box point (10, 6) is on plain text, so this click raises nothing.
    click({410, 294});
    EXPECT_EQ(clicked, std::vector<std::string>{"SUPPORT_LINK_ID"});
}

TEST_F(UiTextTest, WrapsOverflowsAndDrawsRuns) {
    auto& t = makeText("aaaa bbbb cccc", {50, 12});
    runner.step();
    // Ten characters of 5 fill the width of 50 exactly, trailing space included.
    EXPECT_EQ(t.layout({50, 12}).lineCount, 2);  // "aaaa bbbb " then "cccc"
    ASSERT_EQ(device.lastFrame().size(), 2u);    // overflowing vertically by default
    t.setClipsVertically(true);
    runner.step();
    // The box is one line high, so the second line is dropped.
    EXPECT_EQ(device.lastFrame().size(), 1u);
    t.setWrapping(false);
    runner.step();
    ASSERT_EQ(device.lastFrame().size(), 1u);
    // With wrapping off the line stays whole, though 14 * 5 = 70 is wider than the box.
    EXPECT_EQ(device.lastFrame()[0].text, "aaaa bbbb cccc");
}

}  // namespace
