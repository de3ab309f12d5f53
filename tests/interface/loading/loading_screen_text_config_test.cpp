/*
 * Checks how GetConfig turns loadingScreenTextConfig.json from the assets folder into a config
 * object. Each test writes the resource into a temporary folder and reads it back through
 * GetConfig. Two fallbacks are kept apart: a file that is absent or unusable as a whole gives
 * Defaults(), while a readable object leaves zero values in the fields whose keys are missing or
 * do not fit. The alignment is held as a name, and one that is not recognised ends as Center with
 * a warning.
 */
#include "src/interface/loading_text/loading_screen_text_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/testing/temp_folder.h"
#include "tests/support/log_capture.h"

namespace {

using engine::LogKind;
using VimoUtils::Interface::LoadingScreenTextConfig;

constexpr const char* kAlignmentWarning = "Invalid TextAlignment value, defaulting to Center";

class TextConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::platform::Folders f{folder / "data", folder / "assets", folder / "docs", folder / "appdata"};
        // Only the assets folder is created, because an output stream does not create missing
        // directories and writeResource would otherwise write nothing.
        std::filesystem::create_directories(f.assets);
        engine::platform::PlatformServices::of(world).configure(
            f, std::make_shared<engine::platform::Application>(engine::platform::ApplicationInfo{"1.0.0", {}}));
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // GetConfig can read it. Earlier content is replaced.
    void writeResource(const std::string& text) {
        std::ofstream(folder / "assets" / "loadingScreenTextConfig.json", std::ios::binary) << text;
    }

    // Declared first and therefore destroyed last, after the world whose services point into it.
    engine::platform::testing::TempFolder folder;
    engine::World world;
    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
};

TEST_F(TextConfigTest, ReadsEveryKeyOfTheResource) {
    writeResource(R"({"Text": "Se încarcă... Așteptați!", "Position": {"x": 1, "y": -2.5, "z": 0.5},
                      "FontSize": 14, "Width": 12, "Height": 3, "TextColor": {"r": 1, "g": 0.5, "b": 0.25, "a": 0.75},
                      "SortingOrder": 9, "TextAlignment": "TopRight"})");
    LoadingScreenTextConfig c = LoadingScreenTextConfig::GetConfig();
    EXPECT_EQ(c.Text, "Se încarcă... Așteptați!");
    EXPECT_EQ(c.Position, (engine::Vec3{1, -2.5f, 0.5f}));
    EXPECT_EQ(c.FontSize, 14);
    EXPECT_EQ(c.Width, 12);
    EXPECT_EQ(c.Height, 3);
    // The fractions used here (0.5, 0.25, 0.75, 2.5) are exact in binary, so plain equality is
    // enough.
    EXPECT_EQ(c.TextColor, (engine::Color{1, 0.5f, 0.25f, 0.75f}));
    EXPECT_EQ(c.SortingOrder, 9);
    EXPECT_EQ(c.TextAlignment, "TopRight");
    EXPECT_EQ(c.GetAlignment(), engine::TextAnchor::UpperRight);
    EXPECT_FALSE(log.has(LogKind::Warning, kAlignmentWarning));
}

TEST_F(TextConfigTest, AnUnknownAlignmentFallsBackToCentreWithAWarning) {
    // The lower-case name shows that the match is case-sensitive.
    for (const char* name : {"Sideways", "center", ""}) {
        SCOPED_TRACE(name);
        log.clear();
        writeResource(std::string(R"({"Text": "x", "TextAlignment": ")") + name + "\"}");
        LoadingScreenTextConfig c = LoadingScreenTextConfig::GetConfig();
        EXPECT_EQ(c.GetAlignment(), engine::TextAnchor::MiddleCenter);
        EXPECT_EQ(c.TextAlignment, "Center");
        EXPECT_EQ(log.count(LogKind::Warning, kAlignmentWarning), 1);
    }
}

TEST_F(TextConfigTest, NumbersTheFieldsCannotHoldReadLikeMissingKeys) {
    // The two integers lie outside the 32-bit range (at most 2147483647), and 1e300 and -1e39
    // exceed a float's limit of about 3.4e38. Position is judged by component: x falls to 0 while
    // y keeps its 1.
    writeResource(R"({"FontSize": -7.1e91, "SortingOrder": 3000000000, "Width": 1e300, "Height": 2.5,
                      "Position": {"x": -1e39, "y": 1}})");
    LoadingScreenTextConfig c = LoadingScreenTextConfig::GetConfig();
    EXPECT_EQ(c.FontSize, 0);
    EXPECT_EQ(c.SortingOrder, 0);
    EXPECT_EQ(c.Width, 0);
    EXPECT_EQ(c.Height, 2.5f);
    EXPECT_EQ(c.Position, (engine::Vec3{0, 1, 0}));
}

TEST_F(TextConfigTest, KeysMissingFromTheResourceKeepZeroValues) {
    // A value of the wrong type, here a string for FontSize, counts as a missing key and does not
    // spoil the rest of the file.
    writeResource(R"({"Text": "Doar text", "TextAlignment": "Bottom", "FontSize": "big"})");
    LoadingScreenTextConfig c = LoadingScreenTextConfig::GetConfig();
    EXPECT_EQ(c.Text, "Doar text");
    EXPECT_EQ(c.Position, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(c.FontSize, 0);
    EXPECT_EQ(c.Width, 0);
    // A colour left out is transparent black, not the opaque white of the defaults.
    EXPECT_EQ(c.TextColor, (engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(c.SortingOrder, 0);
    EXPECT_EQ(c.GetAlignment(), engine::TextAnchor::LowerCenter);
}

TEST_F(TextConfigTest, MissingOrBrokenResourceGivesTheDefaults) {
    struct Case {
        const char* content;  // null: no file
        bool warns;
    };
    // 1e999 is beyond even a double, so it makes the whole file unusable, also inside a good
    // object. That differs from 1e300 above, which parses and only zeroes its own field. The array
    // is valid JSON but not an object.
    for (const Case& c : {Case{nullptr, false}, Case{"{\"Text\": ", true}, Case{"[1, 2]", true}, Case{"1e999", true},
                          Case{"{\"Text\": \"x\", \"FontSize\": 1e999}", true}}) {
        SCOPED_TRACE(c.content ? c.content : "missing");
        log.clear();
        // Clears the file of the previous round, or the case without content would read it.
        // Removing a file that is not there is no error.
        std::filesystem::remove(folder / "assets" / "loadingScreenTextConfig.json");
        if (c.content) writeResource(c.content);
        LoadingScreenTextConfig got = LoadingScreenTextConfig::GetConfig();
        LoadingScreenTextConfig defaults = LoadingScreenTextConfig::Defaults();
        EXPECT_EQ(got.ToJson(), defaults.ToJson());
        EXPECT_EQ(got.Text, "Vă rugăm să așteptați!\nSe verifică fișierele...");
        EXPECT_EQ(got.Position, (engine::Vec3{0, -3.5f, 0}));
        EXPECT_EQ(got.TextColor, (engine::Color{1, 1, 1, 1}));
        EXPECT_EQ(got.GetAlignment(), engine::TextAnchor::MiddleCenter);
        EXPECT_TRUE(log.has(LogKind::Log, defaults.ToJson().dump()));
        // A missing file is a normal situation and stays quiet; only a file that exists but cannot
        // be used is worth a warning.
        EXPECT_EQ(log.has(LogKind::Warning, "loadingScreenTextConfig"), c.warns);
    }
}

}  // namespace
