#pragma once
// Scene objects with generated pictures and labels, shared by the demo scenes.
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
class Transform;
class World;
}  // namespace engine

namespace demo {

// A sprite object at a local position; 100 pixels make one world unit.
engine::SpriteRenderer& spriteObject(engine::World& world, const std::string& name, engine::TexturePtr picture,
                                     engine::Vec3 position, engine::Transform* parent = nullptr, int order = 0);
// A sprite object with a box collider the size of its picture, so pointer events can hit it.
engine::SpriteRenderer& clickableSprite(engine::World& world, const std::string& name, engine::TexturePtr picture,
                                        engine::Vec3 position, engine::Transform* parent = nullptr, int order = 0);
// World text, centred on the position.
engine::TextMesh& label(engine::World& world, const std::string& name, const std::string& text, engine::Vec3 position,
                        float size, engine::Color color, engine::Transform* parent = nullptr);
// A full-screen backdrop (a vertical gradient) behind everything else.
engine::SpriteRenderer& backdrop(engine::World& world, engine::Color top, engine::Color bottom);

}  // namespace demo
