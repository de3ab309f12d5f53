/*
 * Waits in update() until the row count, column count and template are all set, then builds the
 * whole board in a single frame. Rows are children of this object and cells are children of their
 * row, so a cell's place is the sum of both offsets.
 */
#include "src/gameutil/grid_construcor.h"

#include <string>

#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "src/gameutil/grid_rep.h"

namespace VimoUtils::GameUtil {

void GridConstrucor::update() {
    if (built || rows == 0 || cols == 0 || !CellTemplate) return;
    // Set before the collider check, so a template without one logs its error once and not every
    // frame.
    built = true;
    auto* box = CellTemplate->getComponent<engine::BoxCollider2D>();
    if (!box) {
        engine::ConsoleLog::error("GridConstrucor: the cell template has no BoxCollider2D, no board was built.");
        return;
    }
    cellWidth = box->size().x;
    cellHeigth = box->size().y;
    engine::World& w = world();
    for (int i = 0; i < rows; ++i) {
        engine::GameObject& row = w.createObject("row" + std::to_string(i), &transform());
        row.transform().setLocalPosition({0, -cellHeigth * static_cast<float>(i), 0});
        for (int j = 0; j < cols; ++j) {
            engine::GameObject& cell = w.instantiate(*CellTemplate, &row.transform());
            cell.setName("cell_" + std::to_string(i) + "_" + std::to_string(j));
            // With cells 2 wide and 1.5 high, cell_2_3 sits at x 6 in a row at y -3.
            cell.transform().setLocalPosition({cellWidth * static_cast<float>(j), 0, 0});
            // A template is kept hidden in the scene; its copies are the board.
            cell.setActive(true);
        }
    }
    // Added once all the cells exist, so GridRep joins a finished board.
    gameObject().addComponent<GridRep>();
    w.destroy(*this);
}

}  // namespace VimoUtils::GameUtil
