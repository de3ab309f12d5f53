#pragma once
// Copies an SDL surface of any format into an RGBA texture (used by the picture and font loaders).
#include <string>

#include "engine/render/texture.h"

struct SDL_Surface;

namespace engine {

TexturePtr textureFromSurface(SDL_Surface* surface, std::string name);

}  // namespace engine
