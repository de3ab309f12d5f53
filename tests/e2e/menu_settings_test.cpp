// The demo menu's settings panel as a child uses it: the gear opens it, the effects slider is moved,
// Apply stores the volume, the sound layer follows at once and the next start brings it back; the
// version number stands in the configured corner.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/options.h"
#include "app/product_setup.h"
#include "content/demo/menu_panels.h"
#include "content/demo/tap.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/backend/null/null_renderer.h"
#include "engine/core/process_reset.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/testing/temp_folder.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/common/logging/vimo_logger.h"
#include "src/data/settings_factory.h"
#include "src/events/mouse_event_proccessor.h"
#include "src/interface/language/language_provider.h"
#include "src/interface/settings/text_options_ui.h"
#include "src/interface/settings/version_display_utility.h"
#include "src/sound/sound_layer.h"
#include "src/sound/sound_manager.h"
#include "tests/e2e/support/local_connectivity.h"

namespace {

using VimoUtils::Sound::SoundManager;

// Starts the whole application over a temporary folder, works the settings panel by screen touches
// and compares the slider, the sound layer and the stored settings. Each call of start builds a
// new world, runs it to the menu, hands it to the test's callback and then takes it down. Objects
// found in a callback are therefore good only inside it. The folders and the firstStart flag
// belong to the fixture and outlive a start, which is how a second start in the same test meets
// what the first one stored.
engine::Vec2 screenCentre(const engine::ui::RectTransform& rt) {
    auto c = rt.worldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

void tapScreen(engine::World& world, engine::HeadlessRunner& runner, engine::Vec2 point) {
    auto& input = engine::Input::of(world);
    // Down and up use the same finger number and both come before the first step, so no frame
    // passes between them.
    input.touchDown(3, point);
    input.touchUp(3, point);
    runner.step(3);
}

// -1 when the layer is missing.
float layerVolume(const char* name) {
    // The -1 for a missing layer lies far from the 0.5 expected after Apply, so those checks fail
    // instead of dereferencing null.
    auto layer = SoundManager::getInstance()->getLayerByName(name);
    return layer ? layer->Volume() : -1;
}

class MenuSettingsE2E : public ::testing::Test {
protected:
    void TearDown() override {
        // A failed ASSERT in start returns before its own clean-up, so the singletons are reset
        // here as well.
        engine::ProcessReset::resetAll();
        VimoUtils::Common::Logging::VIMOLogger::ResetForTests();
    }

    // One start of the application over the shared folders, up to the menu (the introduction played).
    void start(const std::function<void(engine::World&, engine::HeadlessRunner&)>& inMenu) {
        // Singletons from an earlier start or test would carry volumes over in memory. With them
        // reset, only the files in the folders can bring a setting back.
        engine::ProcessReset::resetAll();
        VimoUtils::Common::Logging::VIMOLogger::ResetForTests();
        auto world = std::make_unique<engine::World>();
        app::Options options;
        options.dataDir = (folders / "data").string();
        options.documentsDir = (folders / "documents").string();
        options.appDataDir = (folders / "appdata").string();
        const std::string first = app::prepareWorld(*world, options, {"vimo", "disable_connectivity"}, false);
        e2etest::keepRequestsLocal();
        // The device is set before the first scene loads, so that what the menu draws is recorded
        // and can be looked up by name.
        engine::Graphics::of(*world).setDevice(&device);
        int menus = 0;
        // The comparison adds 1 for each load of the menu scene and 0 for any other. It must be
        // listening before the first scene is loaded.
        world->scenes().sceneLoaded.add([&menus](const std::string& name) { menus += name == "Interface"; });
        world->scenes().loadScene(first);
        engine::HeadlessRunner runner(*world, 0.05);
        // The first start passes the menu once on its way to the introduction.
        runner.runUntil(
            [&] { return world->findObjectOfType<demo::DemoSettingsPanel>(true) && menus >= (firstStart ? 2 : 1); },
            120);
        runner.runFor(2);
        // The wait above reads this flag, so it is cleared only afterwards. The next start then
        // waits for one menu load, not two.
        firstStart = false;
        ASSERT_EQ(world->scenes().activeSceneName(), "Interface");
        inMenu(*world, runner);
        // The settings write through the world's preferences store, so they are let go while that
        // world still exists.
        engine::ProcessReset::resetAll();
        app::shutDown(*world);
        world.reset();
    }

    engine::platform::testing::TempFolder folders;
    engine::NullRenderer device;
    // Every test gets a new fixture, so the flag is true again together with a new temporary
    // folder.
    bool firstStart = true;
};

TEST_F(MenuSettingsE2E, AnAppliedEffectsVolumeIsHeardAtOnceAndComesBackAfterARestart) {
    start([this](engine::World& world, engine::HeadlessRunner& runner) {
        // The version number in the product's corner (bottom right).
        const engine::DrawRecord* version = device.find(VimoUtils::Interface::UI::VersionDisplayUtility::TEXT_NAME);
        // A fatal failure in this callback leaves only the callback, and start still shuts the
        // world down.
        ASSERT_NE(version, nullptr);
        EXPECT_EQ(version->text.substr(0, 1), "v");
        // The text must begin to the right of x = 1080 and below y = 40, with y counted from the
        // bottom edge.
        EXPECT_GT(version->bounds().x, 1280 - 200);
        EXPECT_LT(version->bounds().y, 40);

        ASSERT_TRUE(demo::tapObject(world, "SettingsButton"));
        runner.step(3);
        // The argument true includes inactive objects, so the panel is found even if the tap
        // failed to open it, and the next check can report that.
        auto* panel = world.findObjectOfType<demo::DemoSettingsPanel>(true);
        ASSERT_TRUE(panel->gameObject().activeSelf())
            << VimoUtils::Events::MouseEventProccessor::Instance().captureEvents() << " "
            << world.scenes().activeSceneName();
        const float before = layerVolume(SoundManager::SFX);

        // Halfway along the effects slider.
        tapScreen(world, runner,
                  screenCentre(*panel->SFXVolumeSlider->gameObject().getComponent<engine::ui::RectTransform>()));
        EXPECT_NEAR(panel->SFXVolumeSlider->value(), 0.5f, 0.05f);
        // Exact equality is right here: the volume must be the untouched old value, not merely one
        // close to it.
        EXPECT_EQ(layerVolume(SoundManager::SFX), before) << "nothing changes before Apply";

        tapScreen(world, runner,
                  screenCentre(*panel->ApplyButton->gameObject().getComponent<engine::ui::RectTransform>()));
        EXPECT_NEAR(layerVolume(SoundManager::SFX), 0.5f, 0.05f);
        // The layer shows that the change is heard now, and the settings show that it was stored
        // for later. Either could hold without the other.
        EXPECT_NEAR(VimoUtils::Data::SettingsFactory::Settings()->sfxVolume(), 0.5f, 0.05f);
        runner.step(10);
        EXPECT_FALSE(panel->gameObject().activeSelf());
    });
    // Nothing is tapped in this second start, so both values must come from what the first one
    // left in the folders.
    start([](engine::World&, engine::HeadlessRunner&) {
        EXPECT_NEAR(VimoUtils::Data::SettingsFactory::Settings()->sfxVolume(), 0.5f, 0.05f);
        EXPECT_NEAR(layerVolume(SoundManager::SFX), 0.5f, 0.05f);
    });
}

TEST_F(MenuSettingsE2E, TheVideoErrorNoticeNamesTheVideoSettingAsThePanelLabelsIt) {
    start([](engine::World& world, engine::HeadlessRunner&) {
        // The panel is never opened in this test, so the search has to include inactive objects.
        auto* panel = world.findObjectOfType<demo::DemoSettingsPanel>(true);
        engine::Transform* label = panel->AndroidVideoAPISelector->transform().find("Label");
        ASSERT_NE(label, nullptr);
        const std::string caption = label->gameObject().getComponent<engine::ui::Text>()->text();
        const std::string notice =
            VimoUtils::Interface::LanguageProvider::currentLanguage().getText("ANDROID_VIDEO_ERROR_TEXT");
        // The caption must stand in the notice word for word and inside double quotes. For a
        // caption of Player, the search is for "Player" with its quotes, so the bare word would
        // not be enough.
        EXPECT_NE(notice.find("\"" + caption + "\""), std::string::npos) << caption << " / " << notice;
    });
}

}  // namespace
