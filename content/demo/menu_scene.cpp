#include "content/demo/menu_scene.h"

#include <string>

#include "content/demo/menu_pictures.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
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
#include "src/interface/menu/scale_pulser.h"

namespace demo {

namespace {

namespace pictures = menu_pictures;
constexpr float kPixelsPerUnit = 100;

engine::GameObject& sprite(engine::World& world, const std::string& name, engine::TexturePtr texture, engine::Vec3 at,
                           int order = 0) {
    auto& object = world.createObject(name);
    object.transform().setPosition(at);
    auto& renderer = object.addComponent<engine::SpriteRenderer>();
    renderer.setSprite(engine::Sprite::whole(std::move(texture), kPixelsPerUnit));
    renderer.setSortingOrder(order);
    return object;
}

// A sprite the pointer can hit: its collider covers the picture.
engine::GameObject& clickable(engine::World& world, const std::string& name, engine::TexturePtr texture, engine::Vec3 at) {
    auto& object = sprite(world, name, texture, at);
    object.addComponent<engine::BoxCollider2D>().setSize(
        {static_cast<float>(texture->width()) / kPixelsPerUnit, static_cast<float>(texture->height()) / kPixelsPerUnit});
    return object;
}

void caption(engine::World& world, const std::string& text, engine::Vec3 at, float points, engine::Color color) {
    auto& object = world.createObject("Caption " + text);
    object.transform().setPosition(at);
    auto& mesh = object.addComponent<engine::TextMesh>();
    mesh.setText(text);
    mesh.setFontSize(points);
    mesh.setRectSize({6, 1.5f});
    mesh.setAlignment(engine::TextAnchor::MiddleCenter);
    mesh.setColor(color);
    mesh.setSortingOrder(2);
}

void camera(engine::World& world) {
    auto& object = world.createObject("Main Camera");
    object.setTag("MainCamera");
    object.transform().setPosition({0, 0, -10});
    auto& cam = object.addComponent<engine::Camera>();
    cam.setOrthographicSize(5);
    cam.setBackgroundColor({0.55f, 0.78f, 0.95f, 1});
}

void chapterButtons(engine::World& world) {
    struct Chapter {
        const char* name;
        const char* label;
        const char* title;
        engine::Color color;
    };
    const Chapter chapters[] = {{"cap1", "1", "Capitolul 1", {0.90f, 0.35f, 0.30f, 1}},
                                {"cap2", "2", "Capitolul 2", {0.25f, 0.60f, 0.35f, 1}},
                                {"cap3", "3", "Capitolul 3", {0.25f, 0.45f, 0.85f, 1}},
                                {"intro", "Intro", "Povestea", {0.95f, 0.60f, 0.15f, 1}}};
    float x = -4.8f;
    for (const Chapter& c : chapters) {
        const bool wide = std::string(c.label).size() > 1;
        auto& button = clickable(world, c.name, pictures::labelTile(240, 240, c.color, c.label, wide ? 70 : 150), {x, 0.4f, 0});
        button.addComponent<VimoUtils::Interface::CapButton>();
        button.addComponent<VimoUtils::Interface::InterfaceButton>();
        caption(world, c.title, {x, -1.3f, 0}, 5, {0.1f, 0.15f, 0.3f, 1});
        x += 3.2f;
    }
}

VimoUtils::Interface::UI::CuprinsCanvas& cuprinsPanel(engine::World& world) {
    namespace build = engine::ui::build;
    engine::ui::RectTransform& root = build::overlayCanvas(world, "CuprinsCanvas", {1280, 720}, 0.5f, 10);
    build::ensureEventSystem(world);
    engine::ui::Image& panel = build::image(root, "Panel", {0.12f, 0.16f, 0.28f, 0.95f}, {620, 400});
    auto& column = panel.gameObject().addComponent<engine::ui::VerticalLayoutGroup>();
    column.setPadding({32, 32, 28, 28});
    column.setSpacing(14);
    column.setChildForceExpand(true, false);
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

    auto& cuprins = root.gameObject().addComponent<VimoUtils::Interface::UI::CuprinsCanvas>();
    cuprins.closeButton.reset(&close);
    root.gameObject().setActive(false);
    return cuprins;
}

}  // namespace

void buildMenuScene(engine::World& world) {
    camera(world);
    sprite(world, "Background", pictures::verticalGradient(356, 200, {0.55f, 0.80f, 0.98f, 1}, {0.98f, 0.93f, 0.75f, 1}),
           {0, 0, 0}, -10)
        .transform()
        .setLocalScale({5, 5, 1});
    caption(world, "Vimo", {0, 3.5f, 0}, 14, {0.15f, 0.2f, 0.45f, 1});

    chapterButtons(world);
    auto& settingsButton = clickable(world, "SettingsButton", pictures::gear(150, {0.35f, 0.40f, 0.50f, 1}), {-7.3f, -3.6f, 0});
    settingsButton.addComponent<VimoUtils::Interface::InterfaceButton>();
    auto& cuprinsButton = clickable(world, "CuprinsButton", pictures::listTile(150, {0.55f, 0.35f, 0.75f, 1}), {-5.3f, -3.6f, 0});
    cuprinsButton.addComponent<VimoUtils::Interface::InterfaceButton>();
    auto& quit = clickable(world, "QuitButton", pictures::closeDisc(110, {0.85f, 0.25f, 0.25f, 1}), {7.9f, 4.0f, 0});
    quit.addComponent<VimoUtils::Interface::InterfaceCloseButton>();
    quit.addComponent<VimoUtils::Interface::InterfaceButton>();

    auto& pulsing = sprite(world, "PulsingStar", pictures::star(160, {1, 0.8f, 0.15f, 1}), {6.6f, -3.4f, 0}, 1);
    pulsing.addComponent<VimoUtils::Interface::ScalePulser>().startPulsating();

    auto& cuprins = cuprinsPanel(world);

    // Filled while inactive, so its creation step sees the scene's references.
    auto& menuObject = world.createObject("MainInterface");
    menuObject.setActive(false);
    auto& menu = menuObject.addComponent<VimoUtils::Interface::MainInterface>();
    menu.introIsOffline = true;
    menu.settingsButton.reset(&settingsButton);
    menu.cuprinsButton.reset(&cuprinsButton);
    menu.cuprinsCanvas.reset(&cuprins);
    menuObject.setActive(true);
}

}  // namespace demo
