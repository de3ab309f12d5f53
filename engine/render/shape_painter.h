#pragma once
// Pictures drawn from shapes and letters, for content that ships no image files.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine::shapes {

// A square picture of the shape given by a signed distance in pixels (negative inside), anti-aliased.
TexturePtr shape(int size, Color color, const std::function<float(float x, float y)>& distance,
                 const std::string& name);

TexturePtr circle(int size, Color color);
// A five-pointed star.
TexturePtr star(int size, Color color);
TexturePtr roundedRect(int width, int height, Color color, const std::string& name = "rounded rect");
TexturePtr roundedSquare(int size, Color color, const std::string& name = "rounded square");
// A rounded tile with a centred label drawn by the default font (white).
TexturePtr letterTile(const std::string& label, int size, Color background);
// The same label on a disc.
TexturePtr letterDisc(const std::string& label, int size, Color background);

}  // namespace engine::shapes
