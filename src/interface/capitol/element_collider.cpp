/*
 * Measures an object's sprite and adds a collider of the same extent around its centre.
 */
#include "src/interface/capitol/element_collider.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace VimoUtils::Interface::CapitolInterface {

void addElementCollider(engine::GameObject& object, CapElementType type) {
    if (object.getComponent<engine::Collider2D>()) return;
    const auto* renderer = object.getComponent<engine::SpriteRenderer>();
    const engine::Sprite* sprite = renderer ? renderer->sprite().get() : nullptr;
    // Without a sprite the area is a unit square around the origin: -0.5 + 1 / 2 puts its centre
    // at 0.
    const engine::Rect area = sprite ? sprite->localBounds() : engine::Rect{-0.5f, -0.5f, 1, 1};
    // Sprite bounds may lie off the origin, so the centre becomes the collider's offset.
    const engine::Vec2 centre{area.x + area.width / 2, area.y + area.height / 2};
    if (type == CapElementType::LESSON) {
        auto& box = object.addComponent<engine::BoxCollider2D>();
        box.setSize({area.width, area.height});
        box.setOffset(centre);
    } else {
        auto& circle = object.addComponent<engine::CircleCollider2D>();
        // Half the longer side: a 4 by 2 sprite gets radius 2.
        circle.setRadius(std::max(area.width, area.height) / 2);
        circle.setOffset(centre);
    }
}

}  // namespace VimoUtils::Interface::CapitolInterface
