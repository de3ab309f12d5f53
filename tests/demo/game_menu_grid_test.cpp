// The game menu keeps every button whole, apart from the others and inside a 4:3 window, for any
// number of games the chapter may have.
#include "content/demo/games/game_menu/game_menu_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/demo/games/game_layout.h"

namespace {

using demo::games::game_menu::kMenuButtonSize;
using demo::games::game_menu::menuButtonCentre;
using demo::games::game_menu::menuGrid;

TEST(GameMenuGrid, ButtonsStayApartInsideTheViewForEveryCount) {
    for (std::size_t count = 1; count <= 15; ++count) {
        const auto grid = menuGrid(count);
        const float halfW = kMenuButtonSize.x * grid.scale / 2;
        const float halfH = kMenuButtonSize.y * grid.scale / 2;
        // At 72 pixels to a unit, 96 pixels are about 1.33 units, the smallest side a scaled
        // button may have.
        EXPECT_GE(halfW * 2 * 72, 96) << count << " games: a button stays finger-sized at 1280x720";
        std::vector<engine::Vec2> centres;
        for (std::size_t i = 0; i < count; ++i) {
            const engine::Vec2 c = menuButtonCentre(grid, i);
            EXPECT_LE(std::abs(c.x) + halfW, demo::games::kSafeHalfWidth) << count << " games, button " << i;
            // The small allowance absorbs float rounding when a top row touches the limit exactly.
            EXPECT_LE(c.y + halfH, 3.4f + 1e-4f) << "below the title";
            EXPECT_GE(c.y - halfH, -demo::games::kViewHalfHeight) << count << " games, button " << i;
            // Equal boxes are apart when their centres differ by a full width or a full height.
            // Comparing with the earlier buttons alone covers each pair once.
            for (const engine::Vec2 other : centres)
                EXPECT_TRUE(std::abs(other.x - c.x) >= 2 * halfW || std::abs(other.y - c.y) >= 2 * halfH)
                    << count << " games: button " << i << " overlaps another";
            centres.push_back(c);
        }
    }
}

TEST(GameMenuGrid, RowsFillBeforeANewOneStartsAndFewGamesKeepFullSize) {
    // A row takes five buttons: five games fill one row, the sixth opens a second, and fourteen
    // need three rows, the last holding four.
    EXPECT_EQ(menuGrid(5).rows, 1u);
    EXPECT_EQ(menuGrid(6).rows, 2u);
    EXPECT_EQ(menuGrid(14).rows, 3u);
    EXPECT_EQ(menuGrid(14).columns, 5u);
    EXPECT_FLOAT_EQ(menuGrid(3).scale, 1.0f);
}

}  // namespace
