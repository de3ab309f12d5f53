#pragma once
// The picture cards of the demo's games: a cream rounded face with a collider, inactive while the game
// adds its components, and looks that each hold a list of catalogue pictures in an object sequence.
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace demo::games {

struct PictureCardStyle {
    float size = 2.1f;  // of the square face, world units
    float pictureSize = 1.55f;
    int order = 20;  // the face's sorting order; its pictures come just above it
};

// The card's face at `place`, left inactive: the caller adds its components and activates it.
engine::GameObject& pictureCardFace(engine::World& world, const std::string& name, engine::Vec3 place,
                                    const PictureCardStyle& style);
// One look of a card: every picture of the list, named by its picture name, in a sequence.
engine::GameObject& pictureCardLook(engine::World& world, const std::string& name,
                                    std::span<const std::string_view> pictures, engine::Transform& card,
                                    const PictureCardStyle& style);

}  // namespace demo::games
