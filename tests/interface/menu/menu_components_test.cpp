// The menu's small components: hover and quit buttons, the site and folder openers, the collider
// switch and the pulsing effect.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics/box_collider2d.h"
#include "engine/ui/image.h"
#include "src/common/exceptions.h"
#include "src/interface/menu/folder_button.h"
#include "src/interface/menu/interface_button.h"
#include "src/interface/menu/interface_close_button.h"
#include "src/interface/menu/no_collider.h"
#include "src/interface/menu/scale_pulser.h"
#include "src/interface/menu/site_button.h"
#include "src/interface/startup_services.h"
#include "tests/interface/menu/menu_fixture.h"

namespace menutest {
namespace {

using namespace VimoUtils::Interface;

// Widens MenuFixture with helpers for a single component on its own object, with no menu scene
// built around it.
class MenuComponents : public MenuFixture {
protected:
    // Runs one frame after adding the component, so the checks that follow see it after its first
    // frame, not merely created.
    template <class T>
    T& button(const char* name) {
        auto& object = world->createObject(name);
        T& component = object.addComponent<T>();
        runner->step();
        return component;
    }
    // Goes through MenuScene::send, which drops the event when the object has no MouseEventSystem.
    static void send(engine::Component& c, MouseEventType type) { MenuScene::send(&c.gameObject(), type); }
};

TEST_F(MenuComponents, InterfaceButtonResetsTheCursorOnExitOnly) {
    int resets = 0;
    StartupServices::get().resetCursor = [&] { ++resets; };
    auto& b = button<InterfaceButton>("Hover");
    EXPECT_TRUE(MouseEventProccessor::Instance().captureMouseMouveEvents);
    for (auto type : {MouseEventType::CLICK, MouseEventType::ENTER, MouseEventType::OVER, MouseEventType::UP})
        send(b, type);
    EXPECT_EQ(resets, 0);
    send(b, MouseEventType::EXIT);
    EXPECT_EQ(resets, 1);
    // Calls the handler directly with a number cast to the enum, so the exception must come from
    // the handler's own check of the type.
    EXPECT_THROW(b.HandleMouseEvent(nullptr, static_cast<MouseEventType>(8)), VimoUtils::ArgumentException);
}

TEST_F(MenuComponents, InterfaceButtonLeavesUserInterfaceImagesToTheirOwnClicks) {
    auto& object = world->createObject("UiButton");
    object.addComponent<engine::ui::Image>();
    // The image is added first because the button has to find it already there. No frame is run,
    // so the choice not to use a MouseEventSystem must be made while the component is being added.
    auto& b = object.addComponent<InterfaceButton>();
    EXPECT_EQ(b.mEventSystem, nullptr);
    EXPECT_EQ(object.getComponent<MouseEventSystem>(), nullptr);
}

TEST_F(MenuComponents, CloseButtonQuitsOnClickAndOnTheBackKey) {
    auto& b = button<InterfaceCloseButton>("Quit");
    send(b, MouseEventType::DOWN);
    EXPECT_FALSE(application->quitRequested());
    send(b, MouseEventType::CLICK);
    EXPECT_TRUE(application->quitRequested());
}

TEST_F(MenuComponents, CloseButtonQuitsOnTheBackKey) {
    button<InterfaceCloseButton>("Quit");
    // The key state is set before the frame, since the button can react to it only while that
    // frame runs.
    engine::Input::of(*world).key(engine::KeyCode::Escape, true);
    runner->step();
    EXPECT_TRUE(application->quitRequested());
}

TEST_F(MenuComponents, SiteButtonHandsOnlyWebAddressesToTheBrowserAsOneArgument) {
    auto& site = button<SiteButton>("Site");
    // The address carries shell characters (; & $ and brackets). An argument list of exactly two
    // entries shows that they stay inside one argument and are not split into commands.
    site.url = "https://www.example.org/page?a=1;rm&b=$(id)";
    send(site, MouseEventType::CLICK);
    site.url = "file:///etc/passwd";
    send(site, MouseEventType::CLICK);
    ASSERT_EQ(launched.size(), 1u);
    ASSERT_EQ(launched[0].size(), 2u);
    EXPECT_EQ(launched[0][0], "xdg-open");
    // rfind with position 0 can match only at the very start, so this is a prefix test; the rest
    // of the address is not compared.
    EXPECT_EQ(launched[0][1].rfind("https://www.example.org/", 0), 0u);
}

TEST_F(MenuComponents, FolderButtonHidesItselfAndOpensTheFolderBesideTheDataFolder) {
    auto& folder = button<FolderButton>("Folder");
    EXPECT_FALSE(folder.gameObject().activeSelf());
    folder.folderName = "Resurse; echo x";
    // The object is already inactive here, so the click goes straight to the handler rather than
    // through the event system.
    folder.HandleMouseEvent(nullptr, MouseEventType::CLICK);
    ASSERT_EQ(launched.size(), 1u);
    // The fixture puts its folders directly under temp, so a folder beside the data folder is temp
    // / folderName. The path is made absolute and normalised because the launch arguments are
    // compared as plain strings.
    const std::vector<std::string> expected{
        "xdg-open", (std::filesystem::absolute(temp.path()) / "Resurse; echo x").lexically_normal().string()};
    EXPECT_EQ(launched[0], expected);
}

TEST_F(MenuComponents, NoColliderSwitchesEveryColliderOff) {
    auto& object = world->createObject("Decor");
    auto& a = object.addComponent<engine::BoxCollider2D>();
    auto& b = object.addComponent<engine::BoxCollider2D>();
    // Added after both colliders and checked without a frame: they must be off as soon as this
    // component is attached.
    object.addComponent<Android::NoCollider>();
    EXPECT_FALSE(a.enabled());
    EXPECT_FALSE(b.enabled());
    EXPECT_TRUE(object.activeSelf());
}

TEST_F(MenuComponents, ScalePulserGrowsAndShrinksBackUntilEnded) {
    auto& object = world->createObject("Pulse");
    // A starting scale other than 1 shows that the pulse returns to the object's own scale and not
    // to a fixed one.
    object.transform().setLocalScale({2, 2, 1});
    auto& pulser = object.addComponent<ScalePulser>();
    // One pulse lasts 1 second and adds 0.5: 2.5 at half time, 2.0 at the end, and on the way up
    // again at 1.25 seconds.
    pulser.startPulsating({0.5f, 0.5f, 0}, 1);
    runner->runFor(0.5);
    EXPECT_NEAR(object.transform().localScale().x, 2.5f, 0.06f);
    runner->runFor(0.5);
    EXPECT_NEAR(object.transform().localScale().x, 2.0f, 0.06f);
    runner->runFor(0.25);
    EXPECT_GT(object.transform().localScale().x, 2.1f);

    // Ending in mid-pulse must restore the starting scale exactly, hence the exact comparison, and
    // later frames must not move it.
    pulser.endPulsating();
    EXPECT_FALSE(pulser.isShaking);
    EXPECT_EQ(object.transform().localScale().x, 2.0f);
    runner->runFor(1.5);
    EXPECT_EQ(object.transform().localScale().x, 2.0f);

    // A second start must not stack on the first: the expected 2.1 is a single rise of 0.1, and
    // two added together would give 2.2.
    pulser.startPulsating();
    pulser.startPulsating();
    runner->runFor(0.5);
    EXPECT_NEAR(object.transform().localScale().x, 2.1f, 0.02f);
}

}  // namespace
}  // namespace menutest
