#include "src/magazine/areas/metadata/area_file.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using namespace VimoUtils::Interface::VirtualRevista::Areas::Metadata;

// An unset areas means that the file held nothing, which differs from a set value with an empty
// list.
struct Parsed {
    std::optional<VirtualRevistAreas> areas;
    std::vector<std::string> warnings;
};

Parsed parse(const std::string& text) {
    Parsed out;
    out.areas = parseAreaFile(text, [&](const std::string& w) { out.warnings.push_back(w); });
    return out;
}

TEST(AreaFileTest, BothPagesOfADoublePageShareTheEvenFile) {
    EXPECT_EQ(areaFileResource("Revista/areas", 4), "Revista/areas/Page4");
    // An odd page uses the file of the even page before it, so 5 maps to Page4.
    EXPECT_EQ(areaFileResource("Revista/areas", 5), "Revista/areas/Page4");
    EXPECT_EQ(areaFileResource("A", 0), "A/Page0");
}

TEST(AreaFileTest, ReadsTheExampleFileInAnyLetterCase) {
    // The same two areas with keys in mixed, lower and upper case. The first text also has an
    // unknown key, which must not cause a warning, and the second area leaves out its position,
    // which must equal the default one.
    const std::string files[] = {
        R"({"Areas":[{"Rect":{"x":-6.2,"y":1.5,"width":3.0,"height":2,"position":{"x":0,"y":0,"z":1}},"Metadata":"4_1"},)"
        R"({"Rect":{"x":0.8,"y":-3,"width":4.5,"height":2.5},"Metadata":"5_1","Extra":true}]})",
        R"({"areas":[{"rect":{"x":-6.2,"y":1.5,"width":3.0,"height":2,"position":{"x":0,"y":0,"z":1}},"metadata":"4_1"},)"
        R"({"rect":{"x":0.8,"y":-3,"width":4.5,"height":2.5},"metadata":"5_1"}]})",
        R"({"AREAS":[{"RECT":{"X":-6.2,"Y":1.5,"WIDTH":3.0,"HEIGHT":2,"POSITION":{"X":0,"Y":0,"Z":1}},"METADATA":"4_1"},)"
        R"({"RECT":{"X":0.8,"Y":-3,"WIDTH":4.5,"HEIGHT":2.5},"METADATA":"5_1"}]})",
    };
    const VirtualRevistAreas expected(
        {{AreaRect(-6.2f, 1.5f, 3, 2, {0, 0, 1}), "4_1"}, {AreaRect(0.8f, -3, 4.5f, 2.5f, {}), "5_1"}});
    for (const std::string& file : files) {
        const Parsed p = parse(file);
        ASSERT_TRUE(p.areas) << file;
        EXPECT_EQ(*p.areas, expected) << file;
        EXPECT_TRUE(p.warnings.empty()) << file;
    }
}

TEST(AreaFileTest, WhatCannotBeAnAreaIsSkippedWithAWarning) {
    struct Case {
        const char* what;
        const char* text;
        std::size_t areas;
        std::size_t warnings;
    };
    // Skipping works per area: a bad entry costs one warning and its neighbours survive. A Rect
    // may lack numbers, so {"x":1} and {} both count as areas, whereas a missing or null Rect does
    // not. An empty list is valid and silent, but a null or missing one warns.
    const Case cases[] = {
        {"empty list", R"({"Areas":[]})", 0, 0},
        {"no Areas", R"({"Other":1})", 0, 1},
        {"null Areas", R"({"Areas":null})", 0, 1},
        {"Areas not a list", R"({"Areas":{"Rect":{}}})", 0, 1},
        {"not an object", R"([1,2])", 0, 1},
        {"area without Rect", R"({"Areas":[{"Metadata":"4_1"},{"Rect":{"x":1},"Metadata":"4_2"}]})", 1, 1},
        {"null Rect", R"({"Areas":[{"Rect":null,"Metadata":"4_1"}]})", 0, 1},
        {"text number", R"({"Areas":[{"Rect":{"x":"1"},"Metadata":"4_1"}]})", 0, 1},
        {"beyond float", R"({"Areas":[{"Rect":{"x":1e300},"Metadata":"4_1"}]})", 0, 1},
        {"numeric Metadata", R"({"Areas":[{"Rect":{},"Metadata":5}]})", 0, 1},
        {"area not an object", R"({"Areas":[3,{"Rect":{}}]})", 1, 1},
    };
    for (const Case& c : cases) {
        const Parsed p = parse(c.text);
        // Even a document of the wrong shape, such as [1,2], yields a value with no areas, not an
        // unset one.
        ASSERT_TRUE(p.areas) << c.what;
        EXPECT_EQ(p.areas->Areas().size(), c.areas) << c.what;
        EXPECT_EQ(p.warnings.size(), c.warnings) << c.what;
    }
}

TEST(AreaFileTest, EmptyNullAndMalformedFilesAreTold) {
    EXPECT_FALSE(parse("").areas);
    EXPECT_FALSE(parse("  \n").areas);
    EXPECT_FALSE(parse("null").areas);
    EXPECT_THROW(parse(R"({"Areas":[)"), nlohmann::json::parse_error);
    // A number no double holds is the library's range error, which the area manager catches with the others.
    EXPECT_THROW(parse(R"({"Areas":[{"Rect":{"x":1e999}}]})"), nlohmann::json::exception);
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_TRUE(parse("{\"Areas\": " + deep + ", \"Other\": " + deep + "}").areas);
}

TEST(AreaFileTest, NegativeSizesDescribeTheSameRectangle) {
    // From x 2 a width of -3 reaches back to -1, giving x -1 and width 3. From y 1 a height of
    // -0.5 reaches down to 0.5, giving y 0.5 and height 0.5.
    const Parsed p = parse(R"({"Areas":[{"Rect":{"x":2,"y":1,"width":-3,"height":-0.5},"Metadata":"m"}]})");
    ASSERT_TRUE(p.areas);
    const AreaRect& r = p.areas->Areas().at(0).Rect();
    EXPECT_EQ(r, AreaRect(-1, 0.5f, 3, 0.5f, {}));
}

TEST(AreaFileTest, WrittenFilesReadBackTheSame) {
    // Covers values that have no exact binary form, a default rectangle and a non-ASCII name; all
    // of them must survive the trip through text unchanged.
    const VirtualRevistAreas areas({{AreaRect(-6.2f, 1.5f, 3.1f, 2, {1, 2, 3}), "4_1"}, {AreaRect(), "ă_2"}});
    const Parsed p = parse(toAreaFileJson(areas).dump());
    ASSERT_TRUE(p.areas);
    EXPECT_EQ(*p.areas, areas);
}

}  // namespace
