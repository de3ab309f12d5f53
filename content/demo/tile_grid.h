#pragma once
// Choices laid out in rows: as few rows as the column limit allows, each row centred, the tiles shrunk
// together so that every one stays inside the area. The game menu and the chapter screen use it.
#include <cstddef>

#include "engine/core/math.h"

namespace demo {

struct TileArea {
    engine::Vec2 tile;  // full-size tile, world units
    float gap = 0;
    std::size_t maxColumns = 1;
    float top = 0, bottom = 0, width = 0;  // centred on x = 0
};

struct TileGrid {
    TileArea area;
    std::size_t count = 0;
    std::size_t columns = 0;
    std::size_t rows = 0;
    float scale = 1;  // of the tiles and what they show, never above 1
};

TileGrid tileGrid(std::size_t count, const TileArea& area);
// The centre of tile `index` (row by row, each row centred).
engine::Vec2 tileCentre(const TileGrid& grid, std::size_t index);

}  // namespace demo
