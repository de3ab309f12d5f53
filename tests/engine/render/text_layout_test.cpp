/*
 * Checks text from markup to measured lines: parsing rich text into spans, laying spans out in a
 * box, choosing a font size that fits, and drawing real glyphs. The layout tests use a font with
 * fixed metrics, so every expected position can be worked out by hand. The font tests need an
 * installed typeface; one fails without it and the other is skipped.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include "engine/render/font.h"
#include "engine/render/rich_text.h"

namespace {

// Fixed metrics: each character is 0.5 em wide, lines are 1.2 em high.
const engine::Font& fixed() { return *engine::Font::fixedMetrics(); }

// Wraps a string in a single span with no colour or link set, which is the form the layout takes.
std::vector<engine::TextSpan> plain(const std::string& s) { return {engine::TextSpan{s}}; }

TEST(TextLayout, WrapsAtSpacesAndAligns) {
    engine::TextLayoutSettings st;
    st.size = 10;  // 5 per character, 12 per line
    st.box = {50, 100};
    st.alignment = engine::TextAnchor::UpperRight;
    // The box holds 10 characters a line. "aaaa bbbb " fills it exactly, "cc" moves down, and the
    // newline forces a third line.
    auto l = engine::layoutText(fixed(), plain("aaaa bbbb cc\nd"), st);
    ASSERT_EQ(l.lineCount, 3);
    ASSERT_EQ(l.runs.size(), 3u);
    struct Expect {
        std::string text;
        engine::Rect rect;
    } expected[] = {{"aaaa bbbb ", {50 - 45, 0, 50, 12}}, {"cc", {40, 12, 10, 12}}, {"d", {45, 24, 5, 12}}};
    // The space at the wrap stays in the run but does not count for alignment: the first line is
    // placed by its 45 visible units, so it starts at 5 and its space hangs past the right edge.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(l.runs[i].text, expected[i].text);
        EXPECT_FLOAT_EQ(l.runs[i].rect.x, expected[i].rect.x) << i;
        EXPECT_FLOAT_EQ(l.runs[i].rect.y, expected[i].rect.y) << i;
    }
    // The widest line without its trailing space, and three lines of 12.
    EXPECT_FLOAT_EQ(l.contentSize.x, 45);
    EXPECT_FLOAT_EQ(l.contentSize.y, 36);
}

TEST(TextLayout, MiddleCentreWithoutWrapOverflows) {
    engine::TextLayoutSettings st;
    st.size = 10;
    st.box = {20, 30};
    st.wrap = false;
    st.alignment = engine::TextAnchor::MiddleCenter;
    auto l = engine::layoutText(fixed(), plain("abcdefgh"), st);
    ASSERT_EQ(l.runs.size(), 1u);
    EXPECT_FLOAT_EQ(l.runs[0].rect.x, -10);  // 40 wide, centred on a 20 wide box
    // (30 - 12) / 2 = 9. The height fits, so the width alone makes the text overflow.
    EXPECT_FLOAT_EQ(l.runs[0].rect.y, 9);
    EXPECT_FALSE(l.fits);
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
    engine::TextLayoutSettings st;
    st.box = {100, 30};
    struct Case {
        std::string text;
        int min, max, expected;
    } cases[] = {
        {"abcd", 5, 40, 25},       // one line: 1.2 * s <= 30
        {"abcd efgh", 5, 40, 22},  // 9 chars one line: 4.5 s <= 100; 2 lines need s <= 12.5
        {"abcdefghijklmnopqrstuvwxyz", 5, 40, 7},
        {"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz", 12, 40, 12},  // nothing fits: the minimum
    };
    // For the 26 letters, 13 * s <= 100 gives 7. A word is not split to reach a larger size,
    // although two lines of 13 letters would fit at 12. In the last case the minimum is returned
    // even though the text overflows.
    for (const auto& c : cases)
        EXPECT_EQ(engine::bestFitSize(fixed(), plain(c.text), st, c.min, c.max), c.expected) << c.text;
}

TEST(RichText, ParsesColoursAndLinksAndKeepsUnknownTags) {
    auto spans = engine::parseRichText("Go <link=\"SUPPORT_LINK_ID\"><color=#FF000080>here</color></link> <x>!");
    // The unknown tag does not start a span of its own; it stays as plain text with its
    // neighbours.
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].text, "Go ");
    EXPECT_EQ(spans[1].text, "here");
    EXPECT_EQ(spans[1].link, "SUPPORT_LINK_ID");
    EXPECT_TRUE(spans[1].hasColor);
    // The last two hex digits are alpha: 0x80 = 128.
    EXPECT_NEAR(spans[1].color.a, 128 / 255.f, 1e-5);
    EXPECT_EQ(spans[2].text, " <x>!");
    EXPECT_EQ(spans[2].link, "");
}

TEST(Fonts, DefaultFontCarriesRomanianDiacritics) {
    auto font = engine::Font::defaultFont();
    ASSERT_TRUE(font->hasGlyphs()) << "install fonts-dejavu-core";
    for (const char* letter : {"ă", "â", "î", "ș", "ț", "Ș", "Ț"}) {
        auto tex = font->rasterize(letter, 32);
        ASSERT_TRUE(tex) << letter;
        int covered = 0;
        // The low byte of a pixel is its alpha; only pixels more than half covered count, so faint
        // edges cannot pass for a letter.
        for (int y = 0; y < tex->height(); ++y)
            for (int x = 0; x < tex->width(); ++x) covered += (tex->pixel(x, y) & 0xff) > 128;
        EXPECT_GT(covered, 20) << letter;
    }
    EXPECT_GT(font->measure("ăâîșț", 20), 30);
}

// Text that grows or shrinks passes through many pixel sizes; each open size keeps a face and a glyph
// cache, so only the recent ones stay open, and a size opened again measures as before.
TEST(Fonts, OnlyRecentPixelSizesStayOpen) {
    auto font = engine::Font::load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!font) GTEST_SKIP() << "install fonts-dejavu-core";
    // Opens size 12 first, making it the oldest when the loop starts.
    const float first = font->measure("Capitolul 1", 12);
    // Runs through four times as many sizes as may stay open, so size 12 cannot still be among the
    // recent ones at the end.
    for (int size = 13; size < 13 + 4 * static_cast<int>(engine::Font::kMaxOpenSizes); ++size) {
        EXPECT_GT(font->measure("Capitolul 1", static_cast<float>(size)), first);
        EXPECT_LE(font->openSizes(), engine::Font::kMaxOpenSizes);
    }
    // Reopening the size must give exactly the same width, hence no tolerance.
    EXPECT_EQ(font->measure("Capitolul 1", 12), first);
    EXPECT_TRUE(font->rasterize("ș", 12));
}

}  // namespace
