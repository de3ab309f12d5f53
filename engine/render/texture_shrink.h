#pragma once
// A picture shrunk to a smaller height (width in proportion), each new pixel the average of the
// source pixels it covers, weighted by their alpha so transparent edges do not darken.
#include "engine/render/texture.h"

namespace engine {

// The texture itself when it is no taller than `height` (or has no pixels).
TexturePtr shrunkToHeight(const TexturePtr& texture, int height);

}  // namespace engine
