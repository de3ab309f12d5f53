#pragma once
// The games' characters, each with its catalogue picture.
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace demo::games {

enum class Character { Elf, Fairy, Bear, Mouse };
std::string_view characterPictureName(Character character);

// A character with two looks, children of the returned object: 0 as it is, 1 cheering (with sparkles),
// the second hidden; an object sequence shows one of them.
engine::GameObject& characterLooks(engine::World& world, Character character, const std::string& name,
                                   engine::Vec3 position, float height, engine::Transform* parent = nullptr);

}  // namespace demo::games
