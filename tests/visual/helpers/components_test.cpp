/*
 * Checks small visual components one by one, most of them by adding the component to a fresh
 * object, running frames and reading the renderer, transform or text it acts on. Several tests
 * replace process-wide hooks, such as the shader check, the random source or the native dialog
 * factory. Those have to be put back, or later tests would run with the replacement.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/animator.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "src/visual/actual_font_size.h"
#include "src/visual/anim_random_start.h"
#include "src/visual/background_repeater.h"
#include "src/visual/floating_text.h"
#include "src/visual/line_renderer_layer.h"
#include "src/visual/native_helper.h"
#include "src/visual/not_supported_exception.h"
#include "src/visual/renderer_layer.h"
#include "src/visual/tween_callback_helper.h"
#include "src/visual/vimo_grayscale.h"
#include "tests/common/expect_message.h"
#include "tests/visual/helpers/visual_fixture.h"

namespace {

using engine::LogKind;
using engine::Vec3;
using namespace VimoUtils::Visual;

class VisualComponentsTest : public visualtest::VisualFixture {};

class GrayscaleTest : public visualtest::VisualFixture {
protected:
    // The shared material and the shader check are static, so a test that replaces or creates them
    // has to leave the defaults behind.
    void TearDown() override {
        VIMOGrayscale::GrayScaleMaterial.reset();
        VIMOGrayscale::ShaderExists = &engine::Material::shaderExists;
    }
    engine::SpriteRenderer& sprite(const char* name) {
        return world.createObject(name).addComponent<engine::SpriteRenderer>();
    }
    static float amount(engine::SpriteRenderer& r) {
        // The fallback of -1 lies outside the values 0 and 1 that the tests expect, so a parameter
        // that was never set cannot pass for a coloured sprite.
        return r.material().getFloat(engine::material_params::kGreyscaleAmount, -1);
    }
};

TEST_F(GrayscaleTest, EachSpriteGreysByItsOwnIntensityThroughTheSharedShader) {
    auto& a = sprite("a");
    auto& gray = a.gameObject().addComponent<VIMOGrayscale>();
    auto& b = sprite("b");
    // Both sprites use the same shader, but this one is set to coloured. Its amount must stay 0
    // while the first sprite is changed below, so the amount cannot be stored in one place for
    // both.
    b.gameObject().addComponent<VIMOGrayscale>().SetColored();
    ASSERT_TRUE(VIMOGrayscale::GrayScaleMaterial);
    EXPECT_EQ(a.material().shaderName(), VIMOGrayscale::SHADER_NAME);
    EXPECT_EQ(amount(a), 1);
    EXPECT_EQ(amount(b), 0);

    // The material gets the value limited to 1, while Intensity still returns the 3 that was set.
    gray.setIntensity(3);
    EXPECT_EQ(amount(a), 1);
    EXPECT_EQ(gray.Intensity(), 3);
    // Writes the field directly and goes round the setter, so the new value reaches the material
    // with the next frame.
    gray._intensity = 0.4f;
    runner.step();
    EXPECT_FLOAT_EQ(amount(a), 0.4f);
    EXPECT_EQ(amount(b), 0);
    EXPECT_FLOAT_EQ(a.material().effects().greyscale, 0.4f);
}

TEST_F(GrayscaleTest, MissingShaderMakesTheSpriteTranslucentAndAMissingSpriteOnlyWarns) {
    // Has to be replaced before the component is added, since the warning and the translucent
    // colour are expected without running a frame.
    VIMOGrayscale::ShaderExists = [](const std::string&) { return false; };
    auto& a = sprite("a");
    a.gameObject().addComponent<VIMOGrayscale>();
    EXPECT_TRUE(log.has(LogKind::Warning, "Could not load VIMOGrayScale shader!!!!"));
    EXPECT_FLOAT_EQ(a.color().a, 0.75f);
    EXPECT_EQ(a.sharedMaterial(), nullptr);

    // There is no renderer to grey here, so the call must end in a warning that names the object.
    world.createObject("bare").addComponent<VIMOGrayscale>().SetGrayScale();
    EXPECT_TRUE(log.has(LogKind::Warning, "without a SpriteRenderer: bare"));
}

TEST_F(VisualComponentsTest, BackgroundSlidesLeftAndJumpsBackEveryTile) {
    auto& go = world.createObject("background");
    go.transform().setPosition({1, 2, 3});
    auto& bg = go.addComponent<BackgroundRepeater>();
    bg.scrollSpeed = 1;
    bg.tileSizeZ = 10;
    runner.runFor(7);
    // At speed 1 the background has moved 7 to the left of its start at x = 1, which gives -6.
    EXPECT_FLOAT_EQ(go.transform().position().x, 1 - 7);
    runner.runFor(5);
    // After 12 s in total the offset is 12 modulo the tile of 10, which is 2, so x is -1. The
    // offset is taken from the start position, and y stays as it was.
    EXPECT_FLOAT_EQ(go.transform().position().x, 1 - 2);
    EXPECT_EQ(go.transform().position().y, 2);

    bg.tileSizeZ = 0;  // no tile: the background stays instead of leaving the picture
    runner.step();
    EXPECT_EQ(go.transform().position(), (Vec3{1, 2, 3}));
}

TEST_F(VisualComponentsTest, AnimationStartsAfterTheDrawnWholeSeconds) {
    auto source = std::make_unique<engine::ScriptedRandomSource>();
    source->pushInt(2);
    engine::Random::setSource(std::move(source));
    auto& go = world.createObject("bird");
    // The object is kept inactive while its components are added, so that AnimRandomStart does not
    // draw its delay before the limits are set.
    go.setActive(false);
    auto& animator = go.addComponent<engine::Animator>();
    auto& start = go.addComponent<AnimRandomStart>();
    start.MinStartTime = 1;
    start.MaxStartTime = 4;
    go.setActive(true);
    // The draw has already happened during activation, so the scripted source can go before any
    // frame runs. Left in place, it would also feed later tests.
    engine::Random::setSource(nullptr);

    EXPECT_EQ(start.ActualStartTime, 2);
    EXPECT_FALSE(animator.enabled());
    // The drawn delay is 2 s. At 1.75 s the animator must still be off, and the next step has to
    // switch it on.
    runner.runFor(1.75);
    EXPECT_FALSE(animator.enabled());
    runner.step();
    EXPECT_TRUE(animator.enabled());
}

TEST_F(VisualComponentsTest, FontSizeFollowsWhatBestFitUses) {
    auto& go = world.createObject("label");
    auto& text = go.addComponent<engine::TextMesh>();
    // The box is too narrow for the long text at size 40, so best fit has to choose something
    // smaller between 4 and 40. The component must report that size and not the configured one.
    text.setRectSize({2, 0.5f});
    text.setFontSize(40);
    text.setBestFit(true, 4, 40);
    text.setText("a rather long line of text");
    auto& size = go.addComponent<ActualFontSize>();
    runner.step();
    EXPECT_EQ(size.FontSize, text.usedFontSize(text.box()));
    EXPECT_LT(size.FontSize, 40);
}

TEST_F(VisualComponentsTest, TweenCallbacksFallBackToTheirOwnObject) {
    auto& helper = world.createObject("helper").addComponent<TweenCallbackHelper>();
    std::vector<std::string> seen;
    helper.dispatchWithObject(nullptr);  // nobody listens: nothing happens
    helper.TweenEventObject.add([&](engine::GameObject& g) { seen.push_back(g.name()); });
    helper.TweenEventString.add([&](const std::string& s) { seen.push_back("text " + s); });
    // Compares addresses, so "self" appears only if the listener receives this very helper and not
    // a copy.
    helper.TweenEventTarget.add([&](TweenCallbackHelper& h) { seen.push_back(&h == &helper ? "self" : "other"); });

    auto& star = world.createObject("star");
    helper.dispatchWithObject(&star);
    helper.dispatchWithObject(nullptr);
    // The reference is taken while the star exists and used after the star is destroyed. It must
    // then behave like null and fall back to the helper, which gives the second "helper" in the
    // expected list.
    engine::Ref<engine::GameObject> gone(&star);
    world.destroyImmediate(star);
    helper.dispatchWithObject(gone);
    helper.dispatchWithString("bounce");
    helper.dispatchWithCurrent();
    EXPECT_EQ(seen, (std::vector<std::string>{"star", "helper", "helper", "text bounce", "self"}));
}

TEST_F(VisualComponentsTest, LayerComponentsKeepTheirRendererOnTheConfiguredLayer) {
    auto& sprite = world.createObject("sprite").addComponent<engine::SpriteRenderer>();
    auto& spriteLayer = sprite.gameObject().addComponent<RendererLayer>();
    auto& line = world.createObject("line").addComponent<engine::LineRenderer>();
    // The layer is set after the component was added, so it has to be applied by the step below.
    line.gameObject().addComponent<LineRendererLayer>().sortingLayer = "Front";
    runner.step();
    EXPECT_EQ(sprite.sortingLayerName(), "Default");  // empty: left alone
    EXPECT_EQ(line.sortingLayerName(), "Front");

    spriteLayer.sortingLayer = "UI";
    // Changes the renderer behind the component's back. The next frame must restore "Front", so
    // setting the layer once at the start would not be enough.
    line.setSortingLayerName("Back");
    runner.step();
    EXPECT_EQ(sprite.sortingLayerName(), "UI");
    EXPECT_EQ(line.sortingLayerName(), "Front");
}

// One call has to build the whole object: text, colour, position and a physics body. After a
// single frame the body must already be moving to the right.
TEST_F(VisualComponentsTest, FloatingTextFliesUpAndRight) {
    engine::GameObject& go = FloatingText::makeFloatingText("+1", {1, 2, 0}, {1, 0, 0, 1}, "Fonts/Score");
    EXPECT_EQ(go.name(), "floatingT");
    EXPECT_EQ(go.transform().position(), (Vec3{1, 2, 0}));
    auto* text = go.getComponent<engine::TextMesh>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "+1");
    EXPECT_EQ(text->color(), (engine::Color{1, 0, 0, 1}));
    auto* body = go.getComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    runner.step();
    EXPECT_GT(body->velocity().x, 0);
}

// Gives fixed answers without opening a window, so the test can tell whether a call reached the
// platform implementation.
class FakeNativeHelper : public Native::Helpers::AbstractNativeHelper {
public:
    bool ShowYesNoMessageBoxWithCheckbox(const std::string&, int, const std::string&, const std::string&,
                                         const std::string&, const std::string&, bool& checked) override {
        checked = true;
        return true;
    }
    // The answer depends on the message, so a true result shows that the text was passed on
    // unchanged.
    bool ShowYesNoDialog(const std::string& message, const std::string&) override { return message == "yes?"; }
    void ShowInfoDialog(const std::string&, const std::string&) override {}
    void ShowErrorDialog(const std::string&, const std::string&) override {}
    std::shared_ptr<Native::Helpers::INativeProgressBar> ShowProgressBar(const std::string&, int) override {
        return nullptr;
    }
};

TEST_F(VisualComponentsTest, NativeHelpersAreRefusedOnThisPlatform) {
    using Native::NativeHelper;
    using Native::NotSupportedException;
    const std::string refused = "NativeHelper is only supported on Windows and MacOS.";
    // No factory is set yet, so asking for the instance must both throw and log the same message.
    expectThrowsWithMessage<NotSupportedException>([] { NativeHelper::Instance(); }, refused);
    EXPECT_TRUE(log.has(LogKind::Error, refused));

    // With a platform implementation the dialogs are forwarded; the desktop-only tools stay refused.
    NativeHelper::PlatformFactory = [] { return std::make_unique<FakeNativeHelper>(); };
    // Works although the earlier attempt threw, so a failed Instance call must not be remembered.
    EXPECT_TRUE(NativeHelper::Instance().ShowYesNoDialog("yes?", "title"));
    expectThrowsWithMessage<NotSupportedException>([] { NativeHelper::Instance().Download("u", "f"); }, refused);
    expectThrowsWithMessage<NotSupportedException>([] { NativeHelper::Instance().GetProgressBarInstance(); }, refused);
    // Both the factory and the instance created from it outlive the test. Clearing just the
    // factory would leave the fake in use.
    NativeHelper::PlatformFactory = nullptr;
    NativeHelper::ResetInstance();
}

}  // namespace
