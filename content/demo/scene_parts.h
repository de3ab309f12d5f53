#pragma once
// Pieces the demo's small scenes are drawn with: a camera, world text, buttons that can be hit-tested,
// and stars. Every picture is generated from pixels.
#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class TextMesh;
class World;
}  // namespace engine

namespace demo {

void createSceneCamera(engine::World& world, engine::Color background);
engine::TextMesh& createLabel(engine::World& world, const std::string& name, const std::string& text,
                              engine::Vec3 position, float fontSize, engine::Color color);
// A rounded panel of `size` world units with a centred label and a box collider of the same size.
engine::GameObject& createButton(engine::World& world, const std::string& name, const std::string& label,
                                 engine::Vec3 position, engine::Vec2 size, engine::Color color);
engine::GameObject& createStar(engine::World& world, const std::string& name, engine::Vec3 position, float size,
                               engine::Color color);

}  // namespace demo
