/*
 * Lays the menu buttons out by handing one fixed area to the shared tile grid, which yields the
 * common scale and each centre.
 */
#include "content/demo/games/game_menu/game_menu_grid.h"

#include "content/demo/games/game_layout.h"

namespace demo::games::game_menu {

namespace {
// The usable height runs from 3.4 down to one edge margin above the view's lower edge.
constexpr TileArea kMenuArea{.tile = kMenuButtonSize,
                             .gap = kMenuButtonGap,
                             .maxColumns = 5,
                             .top = 3.4f,  // under the title
                             .bottom = -kViewHalfHeight + kEdgeMargin,
                             .width = 2 * kSafeHalfWidth - 2 * kEdgeMargin};
}  // namespace

MenuGrid menuGrid(std::size_t count) { return tileGrid(count, kMenuArea); }

engine::Vec2 menuButtonCentre(const MenuGrid& grid, std::size_t index) { return tileCentre(grid, index); }

}  // namespace demo::games::game_menu
