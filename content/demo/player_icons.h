#pragma once
// White pictures for the transport buttons and the volume, drawn from shapes.
#include "engine/render/texture.h"

namespace demo::playerIcons {

engine::TexturePtr play();
engine::TexturePtr pause();
engine::TexturePtr stop();
engine::TexturePtr volume();

}  // namespace demo::playerIcons
