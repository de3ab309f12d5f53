// The version text of the main menu: "v" and the installed version in the configured corner, drawn
// above the scene, and nothing but an error when the font is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/backend/null/null_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_builder.h"
#include "src/interface/settings/version_display_utility.h"
#include "src/interface/startup/product_config.h"
#include "tests/interface/menu/menu_fixture.h"

namespace {

namespace fs = std::filesystem;
using VimoUtils::Interface::ProductConfig;
using VimoUtils::Interface::UI::VersionDisplayAlignment;
using VimoUtils::Interface::UI::VersionDisplayUtility;

// A font of the host system. Where it is missing, the tests that need glyphs skip themselves
// instead of failing.
const fs::path kSystemFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

// Renders the menu world into a recording device instead of a window, so tests can read back what
// was drawn, in which order and where. The screen is 1280 by 720, the size that the corner
// arithmetic below relies on.
class VersionDisplayTest : public menutest::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        engine::Graphics::of(*world).setDevice(&device);
        engine::Screen::of(*world).reportSize(1280, 720, false);
        auto& cameraObject = world->createObject("Main Camera");
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setPosition({0, 0, -10});
        cameraObject.addComponent<engine::Camera>().setOrthographicSize(5);
        // An open panel of the menu.
        engine::ui::build::image(engine::ui::build::overlayCanvas(*world, "Panel", {1280, 720}, 0.5f, 20), "PanelImage",
                                 {0, 0, 0, 1}, {1280, 720});
    }
    // Copies the font to the place and name under which the utility looks for it. Call it once per
    // test, since copy_file fails when the target already exists. A false result means that the
    // host lacks the font and the test should skip.
    bool installFont() {
        if (!fs::exists(kSystemFont)) return false;
        fs::create_directories(temp / "assets" / "Fonts");
        fs::copy_file(kSystemFont, temp / "assets" / "Fonts" / "LiberationSans.ttf");
        return true;
    }
    // The object is inactive while the field is set, so that activation already finds the chosen
    // alignment and not the default.
    void configure(VersionDisplayAlignment alignment) {
        auto& object = world->createObject("ProductConfig");
        object.setActive(false);
        object.addComponent<ProductConfig>().versionDisplayAlignment = alignment;
        object.setActive(true);
    }
    // Runs one frame and looks the text up among its draws; null means that it was not drawn.
    const engine::DrawRecord* shownVersion() {
        runner->step();
        return device.find(VersionDisplayUtility::TEXT_NAME);
    }

    engine::NullRenderer device;
};

TEST_F(VersionDisplayTest, TheVersionSitsInTheConfiguredCornerAboveTheScene) {
    if (!installFont()) GTEST_SKIP() << "fonts-liberation2 is not installed";
    struct Case {
        VersionDisplayAlignment alignment;
        bool left, bottom;
    };
    // The last case uses 7, which is none of the four named corners, and expects the same place as
    // TopRight.
    for (const Case& c :
         {Case{VersionDisplayAlignment::TopLeft, true, false}, Case{VersionDisplayAlignment::TopRight, false, false},
          Case{VersionDisplayAlignment::BottomLeft, true, true},
          Case{VersionDisplayAlignment::BottomRight, false, true},
          Case{static_cast<VersionDisplayAlignment>(7), false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        configure(c.alignment);
        VersionDisplayUtility::ShowAppVersion(*world);
        const engine::DrawRecord* text = shownVersion();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, "v1.0.0");
        EXPECT_EQ(text->pass, -1) << "drawn over every camera";
        EXPECT_EQ(device.drawOrder().back(), VersionDisplayUtility::TEXT_NAME) << "and over the other panels";
        // Screen pixels, origin bottom left; the text keeps a margin from its corner, without wandering off.
        const engine::Rect r = text->bounds();
        // Both distances are measured inwards from the text's own corner. A text at x 1100 with
        // width 160 in a right corner gives 1280 - 1260 = 20, and one at y 690 with height 20 at
        // the top gives 720 - 710 = 10; both lie within 8 to 30.
        const float side = c.left ? r.x : 1280 - (r.x + r.width), end = c.bottom ? r.y : 720 - (r.y + r.height);
        EXPECT_GE(side, 8) << r.x << "," << r.width;
        EXPECT_GE(end, 8) << r.y << "," << r.height;
        EXPECT_LT(side, 30);
        EXPECT_LT(end, 30);
        // Canvas and config both go before the next case, so that its lookup by name cannot find
        // the old text and its alignment comes from the new config. The font file stays.
        world->destroyImmediate(*world->find(VersionDisplayUtility::CANVAS_NAME));
        world->destroyImmediate(*world->find("ProductConfig"));
    }
}

// Two records for the text: its outline first, then the glyphs over it.
TEST_F(VersionDisplayTest, TheVersionIsOutlinedWithTheFontsOutlineMaterialOrBlack) {
    if (!installFont()) GTEST_SKIP() << "fonts-liberation2 is not installed";
    configure(VersionDisplayAlignment::TopLeft);
    struct Case {
        const char* material;  // none: no material file
        engine::Color face, outline;
    };
    // The face colour expected when there is no material file; the outline is then black.
    const engine::Color grey{0.196f, 0.196f, 0.196f, 1};
    for (const Case& c :
         {Case{nullptr, grey, {0, 0, 0, 1}},
          Case{R"({"faceColor": [1, 1, 1, 1], "outlineColor": [0.2, 0, 0.4, 1]})", {1, 1, 1, 1}, {0.2f, 0, 0.4f, 1}}}) {
        SCOPED_TRACE(c.material ? c.material : "no material");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the utility reads it. It also stays on disk, which is why the case without a material
        // has to come first.
        if (c.material) std::ofstream(temp / "assets" / "Fonts" / "LiberationSans-Outline.json") << c.material;
        VersionDisplayUtility::ShowAppVersion(*world);
        runner->step();
        std::vector<const engine::DrawRecord*> records;
        // The frame also holds draws of other objects, such as the open panel, so the records are
        // filtered by name while keeping their drawing order.
        for (const engine::DrawRecord& r : device.lastFrame())
            if (r.object == VersionDisplayUtility::TEXT_NAME) records.push_back(&r);
        // This has to stop the test on a wrong count, because the lines below index both records.
        ASSERT_EQ(records.size(), 2u);
        EXPECT_TRUE(records[0]->outline);
        EXPECT_FALSE(records[1]->outline);
        EXPECT_EQ(records[0]->color, c.outline);
        EXPECT_EQ(records[1]->color, c.face);
        // Width 0.24 of a 20 pixel text: one pixel all round.
        const engine::Rect outline = records[0]->bounds(), glyphs = records[1]->bounds();
        // The outline reaches one pixel beyond the glyphs on each side: glyphs at x 21 with width
        // 50 belong to an outline at x 20 with width 52. The left edge thus differs by 1, and
        // width and height by 2.
        EXPECT_NEAR(glyphs.x - outline.x, 1, 0.01);
        EXPECT_NEAR(outline.width - glyphs.width, 2, 0.01);
        EXPECT_NEAR(outline.height - glyphs.height, 2, 0.01);
        world->destroyImmediate(*world->find(VersionDisplayUtility::CANVAS_NAME));
    }
}

TEST_F(VersionDisplayTest, AMissingFontLeavesTheVersionOutWithAnError) {
    // The font is deliberately not installed here, so the lookup fails even on a host that has it.
    // The failure is logged and the frame is still drawn, just without the text.
    configure(VersionDisplayAlignment::BottomRight);
    VersionDisplayUtility::ShowAppVersion(*world);
    runner->step();
    EXPECT_TRUE(log.has(engine::LogKind::Error, "Font asset not found!"));
    EXPECT_EQ(device.find(VersionDisplayUtility::TEXT_NAME), nullptr);
}

}  // namespace
