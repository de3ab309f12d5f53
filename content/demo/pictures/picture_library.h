#pragma once
// The catalogue's pictures as textures and sprite objects. A picture file is read once and shared while
// any sprite shows it. Without the file (the media were not generated, or a test world has no assets)
// a painted tile with the name's first letter stands in, so a scene always builds.
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {
class SpriteRenderer;
class Transform;
class World;
}  // namespace engine

namespace demo::pictures {

// Height in pixels of the generated picture files.
inline constexpr int kPictureHeight = 256;

engine::TexturePtr picture(engine::World& world, std::string_view name);

// A sprite of the named picture, `height` world units tall.
engine::SpriteRenderer& pictureObject(engine::World& world, std::string_view pictureName, const std::string& objectName,
                                      engine::Vec3 position, float height, engine::Transform* parent = nullptr,
                                      int order = 0);

}  // namespace demo::pictures
