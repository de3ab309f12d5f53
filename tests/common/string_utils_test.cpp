/*
 * Checks the text helpers mostly through tables of input and expected result: wrapping, accent
 * removal, file names, resolutions, integers, line breaks and Base64. The helpers are called as
 * static functions, so the cases do not depend on each other. Several inputs hold non-ASCII
 * letters, so this source has to stay UTF-8.
 */
#include "src/common/string_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/common/exceptions.h"
#include "tests/common/expect_message.h"

namespace {

using VimoUtils::Common::Resolution;
using VimoUtils::Common::StringUtils;

// One row: input is wrapped at nrChar letters, with lineFeed as the break that already separates
// lines.
struct WrapCase {
    std::string input;
    int nrChar;
    std::string lineFeed;
    std::vector<std::string> lines;
};

TEST(StringUtilsWordWrap, Cases) {
    // The limit is inclusive: "ana are" has exactly 7 letters and stays together. A word longer
    // than the limit is kept whole on its own line, and empty input gives one empty line.
    const std::vector<WrapCase> cases = {
        {"ana are mere", 7, "\n", {"ana are", "mere"}},
        {"ana\nare", 20, "\n", {"ana", "are"}},
        {"a verylongword b", 5, "\n", {"a", "verylongword", "b"}},
        // Width counts letters, not UTF-8 bytes.
        {"ăăă șșș", 7, "\n", {"ăăă șșș"}},
        {" a", 10, "\n", {"a"}},
        {"a b", 10, "", {"a b"}},
        {"", 10, "\n", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::WordWrap(c.input, c.nrChar, c.lineFeed), c.lines) << c.input;
}

TEST(StringUtilsRemoveAccents, RomanianCommaBelowAndCedillaLetters) {
    EXPECT_EQ(StringUtils::RemoveAccents("Școală, ţară, ŞŢ șț ăâî ĂÂÎ"), "Scoala, tara, ST st aai AAI");
    // Already decomposed input, and letters that have no decomposition.
    EXPECT_EQ(StringUtils::RemoveAccents("s\u0326a\u0306"), "sa");
    EXPECT_EQ(StringUtils::RemoveAccents("Straße đ"), "Straße đ");
}

TEST(StringUtilsNormalizeFileName, Cases) {
    // Accents go first, then each run of other characters becomes one underscore: in "Ă (2).mp4"
    // the blank and the bracket together give a single one. Blanks at either end are dropped.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Ă (2).mp4", "A_2_.mp4"}, {"  lecția 1\t(final).mp4 ", "lectia_1_final_.mp4"},
        {"a\r\nb", "a_b"},         {"a___b", "a_b"},
        {"Șțâî.png", "Stai.png"},  {"c1o3g.mp4", "c1o3g.mp4"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(StringUtils::NormalizeFileName(input), expected) << input;
}

TEST(StringUtilsResolution, TextRoundTrip) {
    EXPECT_EQ(StringUtils::resolutionToString({1024, 768}), "1024x768");
    EXPECT_EQ(StringUtils::stringToResolution("800x600"), (Resolution{800, 600}));
    EXPECT_EQ(StringUtils::stringToResolution(StringUtils::resolutionToString({2340, 1080})), (Resolution{2340, 1080}));
}

TEST(StringUtilsResolution, MalformedTextIsRefused) {
    // Both sides must be positive and fit an int, with one lowercase x between them. The message
    // is compared word for word.
    for (const char* text : {"1024x768x2", "1024", "x768", "1024x", "abcx768", "-1x768", "0x600", "1024x-5", "1024X768",
                             "", "99999999999x1"})
        expectThrowsWithMessage<VimoUtils::FormatException>(
            [&] { StringUtils::stringToResolution(text); },
            "Input string was in wrong format, accaptable format is for ex. 1024x768");
}

TEST(StringUtilsIsInt, Cases) {
    // Blanks around the number and a single sign are accepted. The range is that of 32 bits, so
    // 2147483647 passes and 2147483648 does not.
    for (const char* text : {"12", "-5", "+7", " 3 ", "2147483647", "-2147483648"})
        EXPECT_TRUE(StringUtils::isInt(text)) << text;
    for (const char* text : {"", "2147483648", "1.5", "a", "+-1", "-", "1 2"})
        EXPECT_FALSE(StringUtils::isInt(text)) << text;
    EXPECT_TRUE(StringUtils::isInt('7'));
    EXPECT_FALSE(StringUtils::isInt('-'));
}

TEST(StringUtilsDetectNewLine, PrefersCrLfThenLfThenCr) {
    // The kind of break decides, not its position: "\r\n" wins although a lone "\n" comes earlier.
    // Text without a break gives "\n".
    EXPECT_EQ(StringUtils::DetectNewLine("a\nb\r\nc"), "\r\n");
    EXPECT_EQ(StringUtils::DetectNewLine("a\rb\nc"), "\n");
    EXPECT_EQ(StringUtils::DetectNewLine("a\rb"), "\r");
    EXPECT_EQ(StringUtils::DetectNewLine("ab"), "\n");
}

TEST(StringUtilsBase64, TextRoundTripIsUtf8) {
    // The letter is the two bytes C4 83 in UTF-8, which encode to "xIM=".
    EXPECT_EQ(StringUtils::Base64Encode("ă"), "xIM=");
    EXPECT_EQ(StringUtils::Base64Decode(StringUtils::Base64Encode("Școală")), "Școală");
}

}  // namespace
