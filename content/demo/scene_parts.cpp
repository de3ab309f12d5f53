/*
 * Creates the basic objects of the demo's scenes: a camera, text, buttons and stars. Callers give
 * sizes in world units, and the shapes are painted as textures at 100 pixels per unit, so they
 * appear at the size asked for without scaling.
 */
#include "content/demo/scene_parts.h"

#include <algorithm>

#include "content/demo/demo_sprites.h"
#include "content/demo/games/game_layout.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace demo {

namespace {
constexpr float kPixelsPerUnit = 100.f;
// The fraction is cut off, so 1.5 units become 150 pixels. The lower bound of 1 keeps a tiny or
// zero size from asking for an empty texture.
int pixels(float worldUnits) { return std::max(1, static_cast<int>(worldUnits * kPixelsPerUnit)); }
}  // namespace

void createSceneCamera(engine::World& world, engine::Color background) {
    // The camera kept from start-up sees every scene; a scene opened on its own gets one.
    engine::Camera* camera = engine::Camera::main(world);
    if (!camera) {
        engine::GameObject& object = world.createObject("Main Camera");
        object.setTag("MainCamera");
        object.transform().setPosition({0, 0, -10});
        camera = &object.addComponent<engine::Camera>();
    }
    // Applied to a camera that already existed as well, so nothing set by the previous scene stays
    // behind.
    camera->setBackgroundColor(background);
    camera->setOrthographicSize(games::kViewHalfHeight);
    camera->setMinimumHalfWidth(games::kLaidOutHalfWidth);
}

engine::TextMesh& createLabel(engine::World& world, const std::string& name, const std::string& text,
                              engine::Vec3 position, float fontSize, engine::Color color) {
    return label(world, name, text, position, fontSize, color);
}

engine::GameObject& createButton(engine::World& world, const std::string& name, const std::string& caption,
                                 engine::Vec3 position, engine::Vec2 size, engine::Color color) {
    engine::GameObject& button =
        clickableSprite(world, name, engine::shapes::roundedRect(pixels(size.x), pixels(size.y), color), position)
            .gameObject();
    // As a child of the button with no offset, the label moves along with it. The font size
    // follows the height: a button 1 unit high gets size 4.
    engine::TextMesh& text = label(world, name + "Label", caption, {}, size.y * 4, {1, 1, 1, 1}, &button.transform());
    text.setRectSize(size);
    return button;
}

engine::GameObject& createStar(engine::World& world, const std::string& name, engine::Vec3 position, float size,
                               engine::Color color) {
    return spriteObject(world, name, engine::shapes::star(pixels(size), color), position).gameObject();
}

}  // namespace demo
