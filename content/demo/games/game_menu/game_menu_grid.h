#pragma once
// Where the game menu's buttons sit: up to five in a row, up to three rows, shrunk together so that
// every button stays inside what a 4:3 window shows, below the title.
#include <cstddef>

#include "content/demo/tile_grid.h"
#include "engine/core/math.h"

namespace demo::games::game_menu {

// World units (72 px each at 1280x720): a full-size button is 3.0 x 3.4, well over the 96 px a
// child's finger needs; three rows still leave about 160 px.
inline constexpr engine::Vec2 kMenuButtonSize{3.0f, 3.4f};
inline constexpr float kMenuButtonGap = 0.4f;

using MenuGrid = TileGrid;  // its scale is that of the button and its picture and name

MenuGrid menuGrid(std::size_t count);
// The centre of button `index` (row by row, each row centred).
engine::Vec2 menuButtonCentre(const MenuGrid& grid, std::size_t index);

}  // namespace demo::games::game_menu
