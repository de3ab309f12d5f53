/*
 * Checks what reaches the renderer and in which order, by building small scenes, stepping the
 * runner and reading the records the null renderer kept of the last frame. Nothing is recorded
 * until a step runs, so each scene change is followed by one before its expectations. Sprites,
 * lines and text share one sorted list, and every camera adds its own pass over the scene.
 */
#include <gtest/gtest.h>

#include "engine/render/color_tweens.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/text_mesh.h"
#include "tests/engine/render/render_fixture.h"

namespace {

class DrawOrderTest : public ::testing::Test, public enginetest::RenderFixture {
protected:
    // The layer list belongs to no world, so a fresh fixture does not clear it; TearDown resets it
    // to keep these names out of other tests.
    void SetUp() override { engine::SortingLayers::set({"Background", "Default", "Foreground"}); }
    void TearDown() override { engine::SortingLayers::reset(); }
};

// Each key decides only where the ones before it tie. "bgHigh" comes first despite order 100
// because its layer is lowest, and "def0far" at z = 5 precedes z = -1 because the camera looks
// from z = -10 and farther things draw first.
TEST_F(DrawOrderTest, LayersThenOrdersThenDepthThenCreation) {
    sprite("fgLow", "Foreground", -5);
    sprite("bgHigh", "Background", 100);
    sprite("def1", "Default", 1);
    sprite("def0far", "Default", 0, {0, 0, 5});
    sprite("def0near", "Default", 0, {0, 0, -1});
    sprite("def0nearLater", "Default", 0, {0, 0, -1});
    sprite("unknownLayer", "NoSuchLayer", 2);  // sorts as Default
    runner.step();
    EXPECT_EQ(device.drawOrder(), (std::vector<std::string>{"bgHigh", "def0far", "def0near", "def0nearLater", "def1",
                                                            "unknownLayer", "fgLow"}));
    // The recorded layer is the index in the list given to SetUp.
    EXPECT_EQ(device.find("bgHigh")->layer, 0);
    EXPECT_EQ(device.find("fgLow")->layer, 2);
}

TEST_F(DrawOrderTest, RecordsColourMaterialAndOnlyEnabledRenderers) {
    auto& a = sprite("a");
    auto& b = sprite("b");
    // Colour alpha and material opacity are both 0.5 here and must arrive as separate values, not
    // multiplied into 0.25.
    a.setColor({1, 0, 0, 0.5f});
    a.material().setFloat(engine::material_params::kDissolveAmount, 0.4f);
    a.material().setFloat(engine::material_params::kGreyscaleAmount, 1.f);
    a.material().setFloat(engine::material_params::kOpacity, 0.5f);
    // Two ways of hiding are covered: switching off the renderer alone and deactivating its whole
    // object.
    b.setEnabled(false);
    auto& hidden = sprite("hiddenObject");
    hidden.gameObject().setActive(false);
    runner.step();
    ASSERT_EQ(device.drawOrder(), std::vector<std::string>{"a"});
    const auto& r = device.lastFrame()[0];
    EXPECT_EQ(r.color, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_FLOAT_EQ(r.effects.dissolve, 0.4f);
    EXPECT_FLOAT_EQ(r.effects.greyscale, 1.f);
    EXPECT_FLOAT_EQ(r.effects.opacity, 0.5f);
    // A sprite of 100 px at 100 px per unit on a 720 px high screen showing 10 units is 72 px wide.
    EXPECT_NEAR(r.bounds().width, 72, 1e-3);
    EXPECT_NEAR(r.bounds().x, 640 - 36, 1e-3);

    b.setEnabled(true);
    hidden.gameObject().setActive(true);
    runner.step();
    // Coming back does not move a renderer to the end: ties still follow creation order.
    EXPECT_EQ(device.drawOrder(), (std::vector<std::string>{"a", "b", "hiddenObject"}));
}

TEST_F(DrawOrderTest, CamerasDrawInDepthOrderThenOverlayPicture) {
    sprite("s");
    auto& second = world.createObject("Second").addComponent<engine::Camera>();
    // Lower depth draws first, so this camera takes pass 0 although it was created after the main
    // one.
    second.setDepth(-1);
    second.setViewportRect({0, 0, 0.5f, 0.5f});
    std::vector<std::uint8_t> px(4 * 4 * 4, 255);
    engine::Graphics::of(world).drawFullscreenRgba(4, 4, px.data());
    runner.step();
    ASSERT_EQ(device.lastPasses().size(), 2u);
    EXPECT_EQ(device.lastPasses()[0].camera, &second);
    // One sprite seen by two cameras gives two records, one in each pass.
    EXPECT_EQ(device.lastFrame().size(), 2u);
    EXPECT_EQ(device.lastFrame()[0].pass, 0);
    EXPECT_EQ(device.lastFrame()[1].pass, 1);
    EXPECT_TRUE(device.lastHadPicture());
    // Drawing first does not make a camera the main one; the tag still decides.
    EXPECT_EQ(engine::Camera::main(world), camera);
}

TEST_F(DrawOrderTest, LinesAndWorldTextJoinTheSortedFrame) {
    auto& lineObj = world.createObject("line");
    auto& line = lineObj.addComponent<engine::LineRenderer>();
    // Three points make two segments, and each becomes a record of its own named after the object.
    line.setPositions({{-1, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    line.setSortingOrder(3);
    auto& textObj = world.createObject("text");
    auto& text = textObj.addComponent<engine::TextMesh>();
    text.setFont(engine::Font::fixedMetrics());
    text.setText("ăâîșț");
    // Order -1 puts the text before the line at 3, although it was created later.
    text.setSortingOrder(-1);
    runner.step();
    EXPECT_EQ(device.drawOrder(), (std::vector<std::string>{"text", "line", "line"}));
    EXPECT_EQ(device.lastFrame()[0].text, "ăâîșț");
    EXPECT_EQ(device.lastFrame()[0].kind, engine::DrawRecord::Kind::Text);
    // A horizontal segment 2 units long and 0.1 wide.
    auto seg = device.lastFrame()[1].bounds();
    // At 72 px per unit, 2 units give 144 px and 0.1 gives 7.2 px.
    EXPECT_NEAR(seg.width, 144, 1e-3);
    EXPECT_NEAR(seg.height, 7.2, 1e-3);
}

TEST_F(DrawOrderTest, ColourAndAlphaTweensReachTheirTargets) {
    auto& s = sprite("s");
    engine::tweens::color(s, {0, 0, 1, 1}, 0.5f);
    runner.runFor(0.25);
    // Halfway through, red has gone from 1 to about 0.5. The tolerance of 0.05 equals 25 ms of
    // this tween, leaving room for where the frames fall.
    EXPECT_NEAR(s.color().r, 0.5f, 0.05f);
    runner.runFor(0.5);
    EXPECT_EQ(s.color(), (engine::Color{0, 0, 1, 1}));
    // The alpha tween must leave the blue reached by the first tween untouched.
    engine::tweens::alpha(s, 0.f, 0.2f);
    runner.runFor(0.5);
    EXPECT_EQ(s.color(), (engine::Color{0, 0, 1, 0}));
}

}  // namespace
