// The debug scene list: its buttons load scenes directly and its indicator shows how the last game ended.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/platform/preferences_store.h"
#include "engine/platform/testing/temp_folder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "src/data/save_data_manager.h"
#include "src/data/settings_factory.h"
#include "src/data/storage_environment.h"
#include "src/interface/game/debug/debug_build_game_end_state.h"
#include "src/interface/game/debug/debug_build_state_indicator.h"
#include "src/interface/game/debug/debug_scene_button.h"
#include "src/sound/sound_layer.h"
#include "tests/interface/game/support/game_fixture.h"

namespace {

using namespace VimoUtils::Interface::DebugUtils;
using MouseEventType = VimoUtils::Events::MouseEventType;

// Checks two debugging aids against the real navigator, settings and sound code. One test turns an
// object into a scene button and clicks it. The other enters three scenes, each with a fresh
// indicator, and reads the sprite colour that the last game's end state produces. That state, the
// settings and the storage environment are static, so they outlive a scene and are reset on both
// sides of a test.
class DebugAidsTest : public gametest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        resetSettings();
        // The environment receives a raw pointer to this store, so the store has to exist before
        // the install and until TearDown resets the environment.
        preferences = std::make_unique<engine::platform::PreferencesStore>(
            engine::platform::PreferencesStore::fileIn(temp.path()));
        VimoUtils::Data::installStorageEnvironment(
            {temp.path(), temp.path(), temp.path(), preferences.get(), "t3stK3y!"});
    }
    void TearDown() override {
        resetSettings();
        GameFixture::TearDown();
    }
    static void resetSettings() {
        VimoUtils::Data::SettingsFactory::ResetForTests();
        VimoUtils::Interface::Data::SaveDataManager::ResetForTests();
        VimoUtils::Data::resetStorageEnvironmentForTests();
        DebugBuildStateIndicator::resetForTests();
    }
    // Builds the object while the scene is being set up and hands its sprite out through the
    // captured pointer. Callers read the colour before they enter another scene.
    engine::SpriteRenderer& indicatorIn(const char* scene) {
        engine::SpriteRenderer* sprite = nullptr;
        enterScene(scene, [&sprite](engine::World& w) {
            auto& o = w.createObject("Indicator");
            sprite = &o.addComponent<engine::SpriteRenderer>();
            o.addComponent<DebugBuildStateIndicator>();
        });
        runner->step();  // the indicator acts before its first frame
        return *sprite;
    }

    engine::platform::testing::TempFolder temp;
    std::unique_ptr<engine::platform::PreferencesStore> preferences;
};

TEST_F(DebugAidsTest, SceneButtonShowsItsNameAndLoadsThatSceneDirectly) {
    registerScenes({"cap3game4"});
    // Starts from a finished game, so the -1 expected after the click shows that the button
    // cleared the state.
    DebugBuildGameEndState::lastState = 1;
    enterScene("DebugList");
    auto& button = world->createObject("cap3game4");
    // The label is in place before the button component is added, because its text is checked
    // without running a frame.
    auto& label = world->createObject("Label", &button.transform()).addComponent<engine::TextMesh>();
    auto& debugButton = button.addComponent<DebugSceneButton>();
    EXPECT_EQ(label.text(), "cap3game4");
    debugButton.HandleMouseEvent(&button, MouseEventType::CLICK);
    EXPECT_EQ(DebugBuildGameEndState::lastState, -1);
    // No load is in progress after the click, yet one step is enough to change scene: the button
    // bypasses the loading screen.
    EXPECT_FALSE(navigator().isLoading());
    runner->step();
    EXPECT_EQ(activeScene(), "cap3game4");
}

TEST_F(DebugAidsTest, IndicatorInstallsTheSettingsOnceAndColoursTheLastEnd) {
    EXPECT_EQ(indicatorIn("DebugList").color(), (engine::Color{1, 1, 1, 1})) << "no game ended yet";
    ASSERT_NE(VimoUtils::Data::SettingsFactory::Settings(), nullptr);
    const float background = VimoUtils::Data::SettingsFactory::Settings()->backgroundVolume();
    EXPECT_FLOAT_EQ(VimoUtils::Sound::SoundManager::getInstance()->getLayerByName("BACKGROUND")->Volume(), background);

    DebugBuildGameEndState::lastState = 1;
    EXPECT_EQ(indicatorIn("DebugList2").color(), (engine::Color{0, 1, 0, 1}));
    DebugBuildGameEndState::lastState = 0;
    EXPECT_EQ(indicatorIn("DebugList3").color(), (engine::Color{1, 0, 0, 1}));
    // Three indicators have run by now. The later two must find the settings installed and leave
    // them alone.
    EXPECT_FALSE(log.has(engine::LogKind::Exception, "Settings reference already set!"));
}

}  // namespace
