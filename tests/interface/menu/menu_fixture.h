/*
 * Prepares a world in which the main menu can run without a real browser, clock or user folders.
 * MenuFixture::SetUp clears the process-wide menu, sound and settings state, points storage at a
 * temporary folder and replaces program launches with a recorder. A test then adjusts settings or
 * services, calls buildMenu, and works with the returned MenuScene by sending pointer events and
 * answering the message box. Since that state outlives a single test, resetMenuState runs both
 * before and after each one.
 */
#pragma once
// A headless world for the main menu: platform folders in a temporary folder, the real settings over
// them, scripted clock and menu services, and a menu scene with a fake settings panel and the real
// table of contents and message box.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/testing/temp_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "src/data/save_data_manager.h"
#include "src/data/settings_factory.h"
#include "src/data/settings_services.h"
#include "src/data/storage_environment.h"
#include "src/events/mouse_event_proccessor.h"
#include "src/events/mouse_event_system.h"
#include "src/interface/menu/cuprins_canvas.h"
#include "src/interface/menu/main_interface.h"
#include "src/interface/menu/menu_pointer.h"
#include "src/interface/menu/menu_services.h"
#include "src/interface/menu/panel_standins.h"
#include "src/interface/messagebox/message_box.h"
#include "src/sound/sound_manager.h"
#include "tests/interface/support/interface_fixture.h"

namespace menutest {

using VimoUtils::Events::MouseEventProccessor;
using VimoUtils::Events::MouseEventSystem;
using VimoUtils::Events::MouseEventType;
using VimoUtils::Interface::MainInterface;
using VimoUtils::Interface::MenuPointer;
using VimoUtils::Interface::MenuServices;
using VimoUtils::Interface::UI::MessageBox;

// Closes at once and reports it, as the settings panel does.
class FakeSettingsCanvas : public VimoUtils::Interface::UI::SettingsCanvas {
public:
    // The count lets a test tell a panel opened twice from one opened once, which the active flag
    // alone cannot show.
    void Activate() override {
        ++activations;
        gameObject().setActive(true);
    }
    // The panel is hidden before the closed event goes out, so listeners already find it inactive.
    void closeMe() override {
        gameObject().setActive(false);
        dispatchClosed();
    }
    int activations = 0;
};

// Reads the shared processor, not anything in the scene, so the answer reflects whatever last
// changed it in this process.
inline bool pointerOn() { return MouseEventProccessor::Instance().captureEvents(); }

// Plain pointers to objects the world owns; nothing here keeps them alive. buildMenu fills in all
// of them. The menu's own object is not among those it keeps across scenes, so do not rely on the
// menu pointer once another scene has loaded.
struct MenuScene {
    MainInterface* menu = nullptr;
    engine::GameObject* settingsButton = nullptr;
    engine::GameObject* cuprinsButton = nullptr;
    FakeSettingsCanvas* settingsCanvas = nullptr;
    VimoUtils::Interface::UI::CuprinsCanvas* cuprinsCanvas = nullptr;
    MessageBox* messageBox = nullptr;

    // Presses one of the message box's buttons.
    void answer(MessageBox::MessageBoxButton button) const {
        // Any value other than YES and NO ends up at the OK button. The click event is raised
        // directly, so neither pointer position nor the button's visibility plays a part.
        engine::Ref<engine::ui::Button> pressed = button == MessageBox::MessageBoxButton::YES  ? messageBox->yesButton
                                                  : button == MessageBox::MessageBoxButton::NO ? messageBox->noButton
                                                                                               : messageBox->okButton;
        pressed->onClick.raise();
    }
    bool messageBoxOpen() const { return messageBox->gameObject().activeSelf(); }

    // Sends a pointer event to a button as the pointer processor would.
    static void send(engine::GameObject* button, MouseEventType type) {
        // A button without a MouseEventSystem ignores the event silently; use wired() when a test
        // needs to know that somebody is listening.
        if (auto* pointer = button->getComponent<MouseEventSystem>()) pointer->dispatchMouse(type);
    }
    // Having the component is not enough: at least one listener must be attached to its event.
    static bool wired(engine::GameObject* button) {
        auto* pointer = button->getComponent<MouseEventSystem>();
        return pointer && !pointer->MouseEvent.empty();
    }
};

// Everything reset here is static or a singleton and would otherwise carry over into the next
// test. SettingsFactory is given a pointer to the SaveDataManager instance in SetUp, so the two
// are reset together.
inline void resetMenuState() {
    MenuPointer::reset();
    MenuServices::reset();
    MainInterface::ShowedVideoError = false;
    VimoUtils::Sound::SoundManager::reset();
    VimoUtils::Interface::Data::SaveDataManager::ResetForTests();
    VimoUtils::Data::SettingsFactory::ResetForTests();
    VimoUtils::Data::resetStorageEnvironmentForTests();
    VimoUtils::Data::resetSettingsServicesForTests();
}

// The scripted clock's "now".
inline constexpr std::int64_t kNow = 1'700'000'000;
// One day in seconds (24 * 3600), the unit of kNow, so that kNow - kDay is the same time
// yesterday.
inline constexpr std::int64_t kDay = 86'400;

class MenuFixture : public interfacetest::InterfaceFixture {
protected:
    void SetUp() override {
        // Comes first because platform() and preferences() below both need the world.
        InterfaceFixture::SetUp();
        resetMenuState();
        engine::platform::Folders folders;
        folders.persistentData = temp / "data";
        folders.documents = temp / "documents";
        folders.assets = temp / "assets";
        folders.appData = temp / "appdata";
        // The launcher stores the argument list and reports success, so no program is started. It
        // captures this fixture, so the application must not launch anything after the fixture is
        // gone.
        application = std::make_shared<engine::platform::Application>(
            engine::platform::ApplicationInfo{"1.0.0", {"vimo"}}, [this](const std::vector<std::string>& argv) {
                launched.push_back(argv);
                return true;
            });
        platform().configure(folders, application);
        // Storage receives a pointer to the preferences store reached through the world, which
        // ties the settings to the world's lifetime and decides the order in TearDown.
        VimoUtils::Data::installStorageEnvironment(
            {folders.persistentData, folders.documents, folders.assets, &preferences(), "t3stK3y!"});
        // The save manager is first asked for here, once the storage environment it works on is
        // installed.
        VimoUtils::Data::SettingsFactory::SetSettingsReference(
            &VimoUtils::Interface::Data::SaveDataManager::getInstance());
        // Time stands still: each call gives kNow, so a test moves time by replacing this function
        // or by storing dates relative to kNow.
        MenuServices::get().unixTimeNow = [] { return kNow; };
        registerScenes({"VideoPlayer", "Interface_Capitol"});
    }
    void TearDown() override {
        // The settings write through the world's preferences store, so they go first.
        resetMenuState();
        InterfaceFixture::TearDown();
    }

    engine::platform::PlatformServices& platform() { return engine::platform::PlatformServices::of(*world); }
    engine::platform::PreferencesStore& preferences() { return platform().preferences(); }
    // Usable only between the SetSettingsReference call in SetUp and the reset in TearDown.
    VimoUtils::Data::ISettings& settings() { return *VimoUtils::Data::SettingsFactory::Settings(); }
    // Call this before buildMenu, which activates the menu and runs a frame before it returns.
    void markIntroPlayed() { settings().setPlayedIntro(true); }
    // Also meant to come before buildMenu. The replacement lasts until resetMenuState restores the
    // services.
    void videoPlayerBroken() {
        MenuServices::get().videoPlayerRepeatedFail = [] { return true; };
    }

    // Built inactive so the editor-set references are in place before the menu's creation step.
    MenuScene buildMenu(bool hasIntro = true) {
        MenuScene s;
        auto& root = world->createObject("MainInterface");
        root.setActive(false);
        s.menu = &root.addComponent<MainInterface>();
        // Set while the root is still inactive, so the menu's creation step already sees the
        // chosen value.
        s.menu->hasIntro = hasIntro;
        s.settingsButton = &world->createObject("SettingsButton");
        s.cuprinsButton = &world->createObject("CuprinsButton");
        auto& settingsPanel = world->createObject("SettingsCanvas");
        s.settingsCanvas = &settingsPanel.addComponent<FakeSettingsCanvas>();
        settingsPanel.setActive(false);
        auto& cuprinsPanel = world->createObject("CuprinsCanvas");
        s.cuprinsCanvas = &cuprinsPanel.addComponent<VimoUtils::Interface::UI::CuprinsCanvas>();
        cuprinsPanel.setActive(false);
        namespace build = engine::ui::build;
        engine::ui::RectTransform& boxRoot = build::overlayCanvas(*world, "MessageBox", {1024, 720}, 0);
        auto& box = boxRoot.gameObject();
        // Only the widgets the tests need are built. The box is hidden once its fields are set, so
        // messageBoxOpen() starts out false unless the menu opens it.
        s.messageBox = &box.addComponent<MessageBox>();
        s.messageBox->textField.reset(&build::text(boxRoot, "Text", "", 22));
        s.messageBox->yesButton.reset(&build::button(boxRoot, "Yes", "Da"));
        s.messageBox->noButton.reset(&build::button(boxRoot, "No", "Nu"));
        s.messageBox->okButton.reset(&build::button(boxRoot, "Ok", "OK"));
        box.setActive(false);
        s.menu->settingsButton.reset(s.settingsButton);
        s.menu->cuprinsButton.reset(s.cuprinsButton);
        s.menu->settingsCanvas.reset(s.settingsCanvas);
        s.menu->cuprinsCanvas.reset(s.cuprinsCanvas);
        s.menu->messageBox.reset(s.messageBox);
        // The introduction leaves the scene at once; the buttons and panels stay to be looked at.
        for (engine::GameObject* kept : {s.settingsButton, s.cuprinsButton, &settingsPanel, &cuprinsPanel, &box})
            world->keepAcrossScenes(*kept);
        // Activation starts the menu with its references set, and one frame follows. When this
        // returns, the menu may therefore already have begun the introduction or opened a panel.
        root.setActive(true);
        runner->step();
        return s;
    }

    engine::platform::testing::TempFolder temp;
    std::shared_ptr<engine::platform::Application> application;
    // One entry per launch, holding the program name followed by its arguments.
    std::vector<std::vector<std::string>> launched;
};

}  // namespace menutest
