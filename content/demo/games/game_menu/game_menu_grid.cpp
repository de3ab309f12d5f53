#include "content/demo/games/game_menu/game_menu_grid.h"

#include <algorithm>

#include "content/demo/games/game_layout.h"

namespace demo::games::game_menu {

namespace {
constexpr std::size_t kMaxColumns = 5;
constexpr float kAreaTop = 3.4f;  // under the title
constexpr float kAreaBottom = -kViewHalfHeight + kEdgeMargin;
constexpr float kAreaWidth = 2 * kSafeHalfWidth - 2 * kEdgeMargin;

float span(std::size_t n, float size) { return n * size + (n > 0 ? n - 1 : 0) * kMenuButtonGap; }
}  // namespace

MenuGrid menuGrid(std::size_t count) {
    MenuGrid grid;
    grid.count = count;
    grid.rows = count == 0 ? 0 : (count + kMaxColumns - 1) / kMaxColumns;
    grid.columns = grid.rows == 0 ? 0 : (count + grid.rows - 1) / grid.rows;
    const float width = span(grid.columns, kMenuButtonSize.x);
    const float height = span(grid.rows, kMenuButtonSize.y);
    grid.scale = 1;
    if (width > 0) grid.scale = std::min(grid.scale, kAreaWidth / width);
    if (height > 0) grid.scale = std::min(grid.scale, (kAreaTop - kAreaBottom) / height);
    return grid;
}

engine::Vec2 menuButtonCentre(const MenuGrid& grid, std::size_t index) {
    const std::size_t row = index / grid.columns;
    const std::size_t inRow = std::min(grid.columns, grid.count - row * grid.columns);
    const std::size_t column = index % grid.columns;
    const float stepX = (kMenuButtonSize.x + kMenuButtonGap) * grid.scale;
    const float stepY = (kMenuButtonSize.y + kMenuButtonGap) * grid.scale;
    const float middle = (kAreaTop + kAreaBottom) / 2;
    const float x = (static_cast<float>(column) - (static_cast<float>(inRow) - 1) / 2) * stepX;
    const float y = middle + ((static_cast<float>(grid.rows) - 1) / 2 - static_cast<float>(row)) * stepY;
    return {x, y};
}

}  // namespace demo::games::game_menu
