#pragma once
// Pictures of the packaged assets as shared resources ("Revista/pages/4-5" finds .png or .jpg): loading a
// path again while a handle lives gives the same picture, dropping the last handle releases it.
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {
class World;
}

namespace VimoUtils::Interface::VirtualRevista {

// Null when the world has no configured platform or no picture has that resource path.
engine::SpritePtr loadPictureResource(engine::World& world, std::string_view resourcePath);

}  // namespace VimoUtils::Interface::VirtualRevista
