/*
 * Arranges equal tiles in centred rows and shrinks them to fit an area. tileGrid settles rows,
 * columns and scale once, and tileCentre then works out each position from that result alone.
 */
#include "content/demo/tile_grid.h"

#include <algorithm>

namespace demo {

namespace {
float span(std::size_t n, float size, float gap) { return n * size + (n > 0 ? n - 1 : 0) * gap; }
}  // namespace

TileGrid tileGrid(std::size_t count, const TileArea& area) {
    TileGrid grid;
    grid.area = area;
    grid.count = count;
    const std::size_t maxColumns = std::max<std::size_t>(area.maxColumns, 1);
    // Rounds up, so a part-filled row counts: 5 tiles with a limit of 4 need 2 rows.
    grid.rows = count == 0 ? 0 : (count + maxColumns - 1) / maxColumns;
    // Spreads the tiles over those rows: the same 5 tiles get 3 columns, so 3 + 2 and not 4 + 1.
    grid.columns = grid.rows == 0 ? 0 : (count + grid.rows - 1) / grid.rows;
    const float width = span(grid.columns, area.tile.x, area.gap);
    const float height = span(grid.rows, area.tile.y, area.gap);
    if (width > 0) grid.scale = std::min(grid.scale, area.width / width);
    if (height > 0) grid.scale = std::min(grid.scale, (area.top - area.bottom) / height);
    return grid;
}

// Divides by the column count, so the grid must not be empty; index must be below count.
engine::Vec2 tileCentre(const TileGrid& grid, std::size_t index) {
    const std::size_t row = index / grid.columns;
    // A short last row is centred by its own length: its 2 tiles sit at -0.5 and +0.5 steps.
    const std::size_t inRow = std::min(grid.columns, grid.count - row * grid.columns);
    const std::size_t column = index % grid.columns;
    const float stepX = (grid.area.tile.x + grid.area.gap) * grid.scale;
    const float stepY = (grid.area.tile.y + grid.area.gap) * grid.scale;
    const float middle = (grid.area.top + grid.area.bottom) / 2;
    const float x = (static_cast<float>(column) - (static_cast<float>(inRow) - 1) / 2) * stepX;
    const float y = middle + ((static_cast<float>(grid.rows) - 1) / 2 - static_cast<float>(row)) * stepY;
    return {x, y};
}

}  // namespace demo
