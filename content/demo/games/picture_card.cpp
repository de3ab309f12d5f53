/*
 * Makes picture cards in two steps: a rounded face with a collider, then looks hung under it, each
 * holding its pictures in a sequence. The caller gets the face inactive, adds looks and its own
 * components, and activates it at the end. The same style should go to both calls, since the
 * pictures take their sorting order from the face's.
 */
#include "content/demo/games/picture_card.h"

#include "content/demo/demo_sprites.h"
#include "content/demo/pictures/picture_library.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "src/visual/object_sequence.h"

namespace demo::games {

namespace {
constexpr engine::Color kCardFace{1, 0.98f, 0.93f, 1};
}

engine::GameObject& pictureCardFace(engine::World& world, const std::string& name, engine::Vec3 place,
                                    const PictureCardStyle& style) {
    // The shape is painted at 100 pixels per world unit, so a size of 1.5 gives 150 pixels; the
    // cast drops any fraction.
    engine::SpriteRenderer& face =
        spriteObject(world, name, engine::shapes::roundedSquare(static_cast<int>(style.size * 100), kCardFace), place,
                     nullptr, style.order);
    engine::GameObject& object = face.gameObject();
    object.setActive(false);
    object.addComponent<engine::BoxCollider2D>().setSize({style.size, style.size});
    return object;
}

engine::GameObject& pictureCardLook(engine::World& world, const std::string& name,
                                    std::span<const std::string_view> pictures, engine::Transform& card,
                                    const PictureCardStyle& style) {
    engine::GameObject& look = world.createObject(name, &card);
    auto& sequence = look.addComponent<VimoUtils::Visual::ObjectSequence>();
    // Pictures are added in the order of the list, so child i shows pictures[i]; an empty list
    // gives a look without children.
    for (std::string_view picture : pictures)
        sequence.children.emplace_back(pictures::pictureObject(world, picture, std::string(picture), {0, 0, -0.01f},
                                                               style.pictureSize, &look.transform(), style.order + 1)
                                           .gameObject());
    return look;
}

}  // namespace demo::games
