#pragma once
// The sprite effects computed on the CPU for back-ends without shaders: dissolve (noise holes with
// a glowing edge), grey-scale with opacity, and a diagonal shine band.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"

namespace engine {

class Texture;

// The texture's region (pixels, origin top left) with the effects applied, RGBA rows from the top.
// `tint` multiplies the colour first, so grey-scale also greys a tinted sprite.
std::vector<std::uint8_t> applyEffects(const Texture& texture, Rect region, const EffectParams& effects, int& width,
                                       int& height, Color tint = {});

}  // namespace engine
