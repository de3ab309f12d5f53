/*
 * Creates world objects that carry one picture or one text and returns the drawing component, so a
 * caller can go on adjusting it. Both other sprite builders pass through spriteObject:
 * clickableSprite adds a collider to what it returns, and backdrop stretches it. Positions are
 * local to the parent, or to the world when the parent is null.
 */
#include "content/demo/demo_sprites.h"

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/pixel_canvas.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace demo {

using engine::PixelCanvas;

namespace {
constexpr float kPixelsPerUnit = 100.f;
}

engine::SpriteRenderer& spriteObject(engine::World& world, const std::string& name, engine::TexturePtr picture,
                                     engine::Vec3 position, engine::Transform* parent, int order) {
    auto& object = world.createObject(name, parent);
    object.transform().setLocalPosition(position);
    auto& renderer = object.addComponent<engine::SpriteRenderer>();
    renderer.setSprite(engine::Sprite::whole(std::move(picture), kPixelsPerUnit));
    renderer.setSortingOrder(order);
    return renderer;
}

engine::SpriteRenderer& clickableSprite(engine::World& world, const std::string& name, engine::TexturePtr picture,
                                        engine::Vec3 position, engine::Transform* parent, int order) {
    auto& renderer = spriteObject(world, name, std::move(picture), position, parent, order);
    // The box is sized once from the sprite, so the sprite has to be set before this; a picture
    // 160 pixels wide gives a box of 1.6 units.
    renderer.gameObject().addComponent<engine::BoxCollider2D>().setSize(renderer.sprite()->worldSize());
    return renderer;
}

engine::TextMesh& label(engine::World& world, const std::string& name, const std::string& text, engine::Vec3 position,
                        float size, engine::Color color, engine::Transform* parent) {
    auto& object = world.createObject(name, parent);
    object.transform().setLocalPosition(position);
    auto& mesh = object.addComponent<engine::TextMesh>();
    mesh.setText(text);
    mesh.setFontSize(size);
    mesh.setAlignment(engine::TextAnchor::MiddleCenter);
    mesh.setColor(color);
    // 50 lifts labels over sprites left at the default order of 0; a caller can change it on the
    // returned mesh.
    mesh.setSortingOrder(50);
    return mesh;
}

engine::SpriteRenderer& backdrop(engine::World& world, engine::Color top, engine::Color bottom) {
    PixelCanvas canvas(64, 64);
    canvas.verticalGradient(top, bottom);
    // At order -100 the gradient stays behind. Its 0.64 unit square is then scaled to 19.2 by
    // 15.36 units.
    auto& renderer = spriteObject(world, "Backdrop", canvas.toTexture("backdrop"), {0, 0, 0}, nullptr, -100);
    // 64 pixels are 0.64 units: stretch over the 16:9 view of a camera of size 5 and the taller view
    // of a 4:3 screen (13.3 units), with a margin.
    renderer.transform().setLocalScale({30, 24, 1});
    return renderer;
}

}  // namespace demo
