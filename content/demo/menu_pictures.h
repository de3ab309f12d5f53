#pragma once
// The main menu's own icons, painted in code: nothing binary ships with the demo.
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace demo::menu_pictures {

// A tile with three white list lines: the table of contents.
engine::TexturePtr listTile(int size, engine::Color color);
engine::TexturePtr gear(int size, engine::Color color);
// A disc with a white cross.
engine::TexturePtr closeDisc(int size, engine::Color color);

}  // namespace demo::menu_pictures
