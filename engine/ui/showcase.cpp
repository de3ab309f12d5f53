/*
 * Fills a world with a demonstration scene: sprites, animated materials, a line and world text on
 * one side, and a panel of UI controls on the other. The sorting layers are declared first, then
 * buildWorld() creates the scene objects and buildPanel() the canvas. The panel is one vertical
 * layout group whose rows mostly have fixed heights, while the chapter list takes the rest.
 * Callbacks tie the button and the link to a shared counter label.
 */
#include "engine/ui/showcase.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/line_renderer.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"

namespace engine {

namespace {
using shapes::circle;
using shapes::letterTile;
using shapes::star;

// Creates an object with one sprite and returns its renderer, so callers can go on to scale the
// object or animate its material.
SpriteRenderer& spriteObject(World& world, const std::string& name, TexturePtr tex, Vec3 pos, const std::string& layer,
                             int order = 0) {
    GameObject& o = world.createObject(name);
    o.transform().setPosition(pos);
    auto& r = o.addComponent<SpriteRenderer>();
    r.setSprite(Sprite::whole(std::move(tex), 100));
    r.setSortingLayerName(layer);
    r.setSortingOrder(order);
    return r;
}

// Repeats a 0..1 ramp forever, feeding it to `apply`.
void loopRamp(Object& owner, float seconds, std::function<void(float)> apply) {
    tweens::value(owner, 0, 1, seconds, std::move(apply)).setLoops(-1);
}

void buildWorld(World& world) {
    GameObject& cam = world.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    auto& camera = cam.addComponent<Camera>();
    camera.setBackgroundColor({0.55f, 0.78f, 0.95f, 1});
    camera.setOrthographicSize(5);

    // Background layer: hill and sun; the "A" tile in front on the Foreground layer overlaps the hill.
    auto& hill = spriteObject(world, "Hill", circle(256, {0.3f, 0.7f, 0.3f, 1}), {-5, -5.5f, 0}, "Background");
    // Stretches the round texture into a wide ellipse, of which the upper part forms the hill.
    hill.transform().setLocalScale({3, 2, 1});
    spriteObject(world, "Sun", circle(128, {1, 0.85f, 0.2f, 1}), {-7, 3.3f, 0}, "Background");
    spriteObject(world, "TileA", letterTile("A", 128, {0.85f, 0.25f, 0.25f, 1}), {-6.5f, -2.4f, 0}, "Foreground");
    spriteObject(world, "TileB", letterTile("B", 128, {0.2f, 0.45f, 0.85f, 1}), {-6, -2.0f, 0}, "Default", 5);

    auto& dissolving =
        spriteObject(world, "Dissolving", letterTile("D", 128, {0.6f, 0.3f, 0.8f, 1}), {-3.8f, -2.2f, 0}, "Default");
    // The lambda holds a reference to the renderer, so it must not run after the renderer is gone.
    loopRamp(dissolving, 3, [&dissolving](float t) {
        // Rises and falls within one ramp: 0.45 at t = 0.25, 0.9 at 0.5 and 0.45 at 0.75. Both
        // ends are 0, so the loop restarts without a jump.
        dissolving.material().setFloat(material_params::kDissolveAmount, t < 0.5f ? t * 2 * 0.9f : (1 - t) * 2 * 0.9f);
    });
    auto& grey =
        spriteObject(world, "Greyscale", letterTile("G", 128, {0.95f, 0.55f, 0.1f, 1}), {-1.8f, -2.2f, 0}, "Default");
    grey.material().setFloat(material_params::kGreyscaleAmount, 1);
    grey.material().setFloat(material_params::kOpacity, 0.85f);
    auto& shiny = spriteObject(world, "Shine", star(128, {1, 0.8f, 0.1f, 1}), {-4, 2.6f, 0}, "Default");
    // The location runs from -0.2 to 1.2, so the jump back at each restart happens outside the 0
    // to 1 range.
    loopRamp(shiny, 2,
             [&shiny](float t) { shiny.material().setFloat(material_params::kShineLocation, t * 1.4f - 0.2f); });

    GameObject& lineObj = world.createObject("Line");
    auto& line = lineObj.addComponent<LineRenderer>();
    line.setPositions(
        {{-8, 0.6f, 0}, {-6.5f, 1.4f, 0}, {-5, 0.6f, 0}, {-3.5f, 1.4f, 0}, {-2, 0.6f, 0}, {-0.5f, 1.4f, 0}});
    line.setWidth(0.12f, 0.06f);
    line.setColors({0.9f, 0.1f, 0.4f, 1}, {0.2f, 0.2f, 0.9f, 1});

    GameObject& textObj = world.createObject("WorldText");
    textObj.transform().setPosition({-4, -4.1f, 0});
    auto& text = textObj.addComponent<TextMesh>();
    // Shows the Romanian letters with diacritics in both cases, which the font has to supply.
    text.setText("Bună ziua! ă â î ș ț  Ă Â Î Ș Ț");
    text.setFontSize(4.5f);
    text.setAlignment(TextAnchor::MiddleCenter);
    text.setColor({0.1f, 0.1f, 0.2f, 1});
    text.setSortingLayerName("Foreground");
}

void buildPanel(World& world) {
    namespace build = ui::build;
    ui::RectTransform& canvas = build::overlayCanvas(world, "ShowcaseCanvas", {1280, 720}, 0.5f);
    build::ensureEventSystem(world);

    ui::Image& panel = build::image(canvas, "Panel", {0.15f, 0.15f, 0.17f, 0.92f}, {440, 660});
    // Anchors and pivot all sit at the middle of a right edge, so the offset of -24 leaves a gap
    // of 24. On a canvas 1280 wide the panel spans 816 to 1256 from the left.
    panel.rectTransform().setAnchors({1, 0.5f}, {1, 0.5f});
    panel.rectTransform().setPivot({1, 0.5f});
    panel.rectTransform().setAnchoredPosition({-24, 0});
    auto& column = panel.gameObject().addComponent<ui::VerticalLayoutGroup>();
    // Order is left, right, top, bottom: of 440 by 660 the children get 392 by 620.
    column.setPadding({24, 24, 20, 20});
    column.setSpacing(14);
    // Height expansion is off, since it would give every row a weight of at least 1 and the fixed
    // rows would grow along with the list.
    column.setChildForceExpand(true, false);

    auto fixedHeight = [](Component& c, float h) {
        // Sets no minimum, so the rows can still shrink below this height if the panel gets too
        // short.
        c.gameObject().addComponent<ui::LayoutElement>().setPreferredHeight(h);
    };

    ui::Text& title = build::text(panel.rectTransform(), "Title", "Setări și opțiuni", 30);
    title.setColor({1, 1, 1, 1});
    title.setAlignment(TextAnchor::MiddleCenter);
    fixedHeight(title, 40);

    ui::Button& button = build::button(panel.rectTransform(), "Button", "Apasă aici");
    fixedHeight(button, 48);
    ui::Text& counter = build::text(panel.rectTransform(), "Counter", "Apăsări: 0", 18);
    counter.setColor({0.85f, 0.85f, 0.9f, 1});
    fixedHeight(counter, 24);
    // The count must outlive this function, as the click callback does; shared ownership also
    // keeps copies of the callback on one count.
    auto presses = std::make_shared<int>(0);
    button.onClick.add([presses, &counter] { counter.setText("Apăsări: " + std::to_string(++*presses)); });

    ui::Slider& slider = build::slider(panel.rectTransform(), "Slider");
    slider.setValue(0.6f);
    fixedHeight(slider, 22);
    ui::Toggle& toggle = build::toggle(panel.rectTransform(), "Toggle", "Sunet pornit");
    toggle.setIsOnWithoutNotify(true);
    fixedHeight(toggle, 28);
    ui::InputField& field = build::inputField(panel.rectTransform(), "Name", "Numele tău");
    fixedHeight(field, 34);

    ui::ScrollRect& scroll = build::verticalScrollView(panel.rectTransform(), "Chapters");
    // The one child given a flexible height here. The other seven rows ask for 218 and the seven
    // gaps take 98, so of 620 the list ends up with 304, as long as its own preferred height is
    // not larger.
    scroll.gameObject().addComponent<ui::LayoutElement>().setFlexibleHeight(1);
    for (int i = 1; i <= 10; ++i) {
        ui::Button& item =
            build::button(*scroll.content(), "Chapter" + std::to_string(i), "Capitolul " + std::to_string(i));
        // Relies on the built button having its Image on the same object. Red cycles through 0.25,
        // 0.28 and 0.22 so that neighbouring entries differ.
        item.gameObject().getComponent<ui::Image>()->setColor(
            {0.22f + 0.03f * static_cast<float>(i % 3), 0.3f, 0.45f, 1});
        // Ten entries ask for 400 in total, more than the list's share of the panel, which gives
        // the view something to scroll.
        fixedHeight(item, 40);
    }

    ui::Text& link =
        build::text(panel.rectTransform(), "Link",
                    "Ajutor: <link=\"SUPPORT_LINK_ID\"><color=#6FB7FF>pagina de suport</color></link>", 16);
    link.setColor({1, 1, 1, 1});
    fixedHeight(link, 22);
    // Borrows the counter label; the next button press overwrites the id with the running count,
    // which link clicks leave unchanged.
    link.linkClicked.add([&counter](const std::string& id) { counter.setText("Link: " + id); });
}
}  // namespace

// Adds to the world it is given, so a second call would create a second set of objects.
void buildRenderShowcase(World& world) {
    // Listed from back to front, before buildWorld() assigns these names to its renderers.
    SortingLayers::set({"Background", "Default", "Foreground"});
    buildWorld(world);
    buildPanel(world);
}

}  // namespace engine
