#pragma once
// The main menu's pictures, drawn into pixel buffers: nothing binary ships with the demo.
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace demo::menu_pictures {

// A rounded tile with a centred white label drawn by the default font.
engine::TexturePtr labelTile(int width, int height, engine::Color color, const std::string& label, int labelPixels);
// A tile with three white list lines: the table of contents.
engine::TexturePtr listTile(int size, engine::Color color);
engine::TexturePtr gear(int size, engine::Color color);
// A disc with a white cross.
engine::TexturePtr closeDisc(int size, engine::Color color);
engine::TexturePtr star(int size, engine::Color color);
// Top to bottom.
engine::TexturePtr verticalGradient(int width, int height, engine::Color top, engine::Color bottom);

}  // namespace demo::menu_pictures
