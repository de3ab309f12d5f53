/*
 * Assembles the main menu: clickable sprites placed in the world, the panels on overlay canvases
 * above them, and a MainInterface component that ties the two together. The buttons and panels are
 * created first because the component takes references to them, and its object becomes active only
 * once these are filled. A resolution chosen in the settings panel travels from that panel's event
 * to the menu component, which handles the request.
 */
#include "content/demo/menu_scene.h"

#include <string>

#include "content/demo/demo_sprites.h"
#include "content/demo/games/game_layout.h"
#include "content/demo/games/screen_place_anchor.h"
#include "content/demo/menu_panels.h"
#include "content/demo/menu_pictures.h"
#include "content/demo/profile_panel.h"
#include "content/demo/stars_panel.h"
#include "content/demo/voices/spoken_name.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "src/interface/capitol/cap_button.h"
#include "src/interface/menu/cuprins_canvas.h"
#include "src/interface/menu/interface_button.h"
#include "src/interface/menu/interface_close_button.h"
#include "src/interface/menu/main_interface.h"
#include "src/interface/menu/profile_canvas.h"
#include "src/interface/menu/scale_pulser.h"
#include "src/interface/menu/stars_canvas.h"

namespace demo {

namespace {

namespace pictures = menu_pictures;

constexpr engine::Color kInk{0.1f, 0.15f, 0.3f, 1};

// The camera stands at z = -10, in front of the sprites at z = 0. Besides the usual half height it
// gets a minimum half width, so that a narrow screen does not cut off the sides of the layout.
void camera(engine::World& world) {
    auto& object = world.createObject("Main Camera");
    object.setTag("MainCamera");
    object.transform().setPosition({0, 0, -10});
    auto& cam = object.addComponent<engine::Camera>();
    cam.setOrthographicSize(games::kViewHalfHeight);
    cam.setMinimumHalfWidth(games::kLaidOutHalfWidth);
    cam.setBackgroundColor({0.55f, 0.78f, 0.95f, 1});
}

// One tile for each table row, with its caption and spoken name. The captions are made on their
// own rather than as part of the button, 1.7 below the tile's centre.
void chapterButtons(engine::World& world) {
    struct Chapter {
        const char* name;
        const char* label;
        const char* title;
        const char* spoken;
        engine::Color color;
    };
    const Chapter chapters[] = {{"cap1", "1", "Capitolul 1", "capitol_1", {0.90f, 0.35f, 0.30f, 1}},
                                {"cap2", "2", "Capitolul 2", "capitol_2", {0.25f, 0.60f, 0.35f, 1}},
                                {"cap3", "3", "Capitolul 3", "capitol_3", {0.25f, 0.45f, 0.85f, 1}},
                                {"intro", "i", "Povestea", "povestea", {0.95f, 0.60f, 0.15f, 1}}};
    // Four tiles 3.2 apart lie evenly about the middle: -4.8, -1.6, 1.6 and 4.8. Another row in
    // the table needs a new start, for five tiles -6.4.
    float x = -4.8f;
    for (const Chapter& c : chapters) {
        auto& button = clickableSprite(world, c.name, engine::shapes::letterTile(c.label, 240, c.color), {x, 0.4f, 0})
                           .gameObject();
        button.addComponent<VimoUtils::Interface::CapButton>();
        button.addComponent<VimoUtils::Interface::InterfaceButton>();
        // The key of the voice clip, not the title shown on the screen.
        voices::speakName(button, c.spoken);
        label(world, std::string("Caption ") + c.name, c.title, {x, -1.3f, 0}, 5, kInk);
        x += 3.2f;
    }
}

// Returns the contents panel inactive, with its close button already connected.
VimoUtils::Interface::UI::CuprinsCanvas& cuprinsPanel(engine::World& world) {
    namespace build = engine::ui::build;
    engine::ui::RectTransform& root = build::overlayCanvas(world, "CuprinsCanvas", {1280, 720}, 0.5f, 10);
    build::ensureEventSystem(world);
    // The content takes 358 of the 400: padding 56, title 48, four lines of 34, button 48 and five
    // gaps of 14. One more chapter line adds 48 and would need a taller panel.
    engine::ui::Image& panel = build::image(root, "Panel", {0.12f, 0.16f, 0.28f, 0.95f}, {620, 400});
    auto& column = panel.gameObject().addComponent<engine::ui::VerticalLayoutGroup>();
    column.setPadding({32, 32, 28, 28});
    column.setSpacing(14);
    column.setChildForceExpand(true, false);
    // The column stretches its children across but not in height, so each line states the height
    // it wants.
    auto line = [&](const std::string& text, float size, float height) {
        engine::ui::Text& t = build::text(panel.rectTransform(), "Line", text, size);
        t.setColor({1, 1, 1, 1});
        t.gameObject().addComponent<engine::ui::LayoutElement>().setPreferredHeight(height);
    };
    line("Cuprins", 34, 48);
    line("Capitolul 1 – Litere și sunete", 22, 34);
    line("Capitolul 2 – Numărăm împreună", 22, 34);
    line("Capitolul 3 – Forme și modele", 22, 34);
    line("Povestea – începutul aventurii", 22, 34);
    engine::ui::Button& close = build::button(panel.rectTransform(), "CloseButton", "Închide", {200, 48});
    close.gameObject().addComponent<engine::ui::LayoutElement>().setPreferredHeight(48);

    // Placed on the root rather than on the panel, so the component's object is the whole canvas
    // that gets hidden below.
    auto& cuprins = root.gameObject().addComponent<VimoUtils::Interface::UI::CuprinsCanvas>();
    cuprins.closeButton.reset(&close);
    root.gameObject().setActive(false);
    return cuprins;
}

}  // namespace

// Needs an empty stage only in the sense that it creates its own camera and backdrop; the world
// keeps all the objects, and the references here are used just for wiring.
void buildMenuScene(engine::World& world, const std::string& supportPageUrl) {
    camera(world);
    backdrop(world, {0.55f, 0.80f, 0.98f, 1}, {0.98f, 0.93f, 0.75f, 1});
    label(world, "Title", "Vimo", {0, 3.5f, 0}, 14, {0.15f, 0.2f, 0.45f, 1});

    chapterButtons(world);
    // The corner buttons sit where they do at 16:9 and follow their corners on other screens.
    auto& settingsButton =
        clickableSprite(world, "SettingsButton", pictures::gear(150, {0.35f, 0.40f, 0.50f, 1}), {-7.3f, -3.6f, 0})
            .gameObject();
    // The signs name the corner and the second pair is the distance inwards from it. At 16:9 the
    // view reaches 8.89 by 5 from the centre, so 8.89 - 1.59 = 7.3 and 5 - 1.4 = 3.6 give the
    // position the sprite was created at. Whoever moves a corner button has to change both pairs
    // of numbers together.
    games::keepAtScreenPlace(settingsButton, {{-1, -1}, {1.59f, 1.4f}});
    settingsButton.addComponent<VimoUtils::Interface::InterfaceButton>();
    auto& cuprinsButton =
        clickableSprite(world, "CuprinsButton", pictures::listTile(150, {0.55f, 0.35f, 0.75f, 1}), {-5.3f, -3.6f, 0})
            .gameObject();
    games::keepAtScreenPlace(cuprinsButton, {{-1, -1}, {3.59f, 1.4f}});
    cuprinsButton.addComponent<VimoUtils::Interface::InterfaceButton>();
    auto& quit =
        clickableSprite(world, "QuitButton", pictures::closeDisc(110, {0.85f, 0.25f, 0.25f, 1}), {7.9f, 4.0f, 0})
            .gameObject();
    // The upper right corner: 8.89 - 0.99 = 7.9 and 5 - 1 = 4.
    games::keepAtScreenPlace(quit, {{1, 1}, {0.99f, 1.0f}});
    quit.addComponent<VimoUtils::Interface::InterfaceCloseButton>();
    quit.addComponent<VimoUtils::Interface::InterfaceButton>();

    auto& pulsing =
        clickableSprite(world, "PulsingStar", engine::shapes::star(160, {1, 0.8f, 0.15f, 1}), {6.6f, -3.4f, 0})
            .gameObject();
    // The lower right corner: 8.89 - 2.29 = 6.6 and 5 - 1.6 = 3.4.
    games::keepAtScreenPlace(pulsing, {{1, -1}, {2.29f, 1.6f}});
    pulsing.addComponent<VimoUtils::Interface::ScalePulser>().startPulsating();
    pulsing.addComponent<VimoUtils::Interface::InterfaceButton>();
    voices::speakName(pulsing, "stelele_mele");
    auto& profileButton = buildProfileButton(world, {-7.3f, 3.6f, 0});

    // The product's graphics quality levels, as the settings panel shows them.
    engine::QualitySettings::of(world).setNames({"foarte slabă", "slabă", "medie", "bună", "foarte bună", "maximă"});
    auto& cuprins = cuprinsPanel(world);
    auto& stars = buildStarsPanel(world);
    auto& profiles = buildProfilePanel(world);
    auto& settingsPanel = buildSettingsPanel(world, supportPageUrl);
    auto& messageBox = buildMessageBox(world);

    // Filled while inactive, so its creation step sees the scene's references.
    auto& menuObject = world.createObject("MainInterface");
    menuObject.setActive(false);
    auto& menu = menuObject.addComponent<VimoUtils::Interface::MainInterface>();
    menu.introIsOffline = true;
    menu.settingsButton.reset(&settingsButton);
    menu.cuprinsButton.reset(&cuprinsButton);
    menu.cuprinsCanvas.reset(&cuprins);
    menu.starsButton.reset(&pulsing);
    menu.starsCanvas.reset(&stars);
    menu.profileButton.reset(&profileButton);
    menu.profileCanvas.reset(&profiles);
    menu.settingsCanvas.reset(&settingsPanel);
    menu.messageBox.reset(&messageBox);
    // Stays behind the last reference: one set after this point could come too late for the
    // creation step.
    menuObject.setActive(true);
    // The size passes on unchanged as text, such as "1600x900". The handler keeps the menu by
    // reference and is registered through the menu's own listen().
    menu.listen(settingsPanel.resolutionChosen,
                [&menu](const std::string& resolution) { menu.resolutionChangeRequested(resolution); });
}

}  // namespace demo
