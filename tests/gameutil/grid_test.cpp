/*
 * Checks the grid tools from the bottom up: points, a board that reads its cells from the object
 * tree, and a builder that makes such a tree from a template. Each child of a board's root is a
 * row and that row's children are its cells, so a point's x is the row and its y the column. Most
 * board tests share one layout whose cells are named after their place, which lets a lookup be
 * checked by name. A read by point gives nothing off the board, while asking what lies next to an
 * unknown cell throws.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider2d.h"
#include "src/common/exceptions.h"
#include "src/gameutil/grid_construcor.h"
#include "src/gameutil/grid_point.h"
#include "src/gameutil/grid_rep.h"
#include "tests/support/stepped_world_fixture.h"

namespace {

using engine::GameObject;
using VimoUtils::GameUtil::GridConstrucor;
using VimoUtils::GameUtil::GridPoint;
using VimoUtils::GameUtil::GridRep;
using VimoUtils::GameUtil::GridRepGenereic;
using VimoUtils::GameUtil::MultiDimensionalSceneObjectArray;
using Points = std::vector<GridPoint>;

// An empty component that marks a cell, so the typed grid has something to find on the children.
struct Cell : engine::Component {};
// Adds nothing but the inherited constructors; the typed grid takes a row type of its own as its
// second parameter.
struct CellRow : VimoUtils::Common::MultiDimensionalArray<engine::Ref<Cell>> {
    using MultiDimensionalArray::MultiDimensionalArray;
};

class GridTest : public testsupport::SteppedWorldFixture {
protected:
    // Runs after tests that never seeded as well, so the next test cannot inherit a seeded source.
    void TearDown() override { engine::Random::setSource(nullptr); }
    static void seedRandom() { engine::Random::seed(3); }

    // A 3 x 4 board read from its children ("r0" ... with cells "c0_0" ...).
    GridRep& board() {
        auto& root = world.createObject("Board");
        // The root stays inactive until all rows and cells exist and the grid is attached, so the
        // grid wakes up to a complete tree.
        root.setActive(false);
        for (int i = 0; i < 3; ++i) {
            auto& row = world.createObject("r" + std::to_string(i), &root.transform());
            for (int j = 0; j < 4; ++j)
                world.createObject("c" + std::to_string(i) + "_" + std::to_string(j), &row.transform())
                    .addComponent<Cell>();
        }
        auto& grid = root.addComponent<GridRep>();
        root.setActive(true);
        return grid;
    }
};

TEST_F(GridTest, PointsPrintParseAndAdd) {
    const GridPoint p = GridPoint::parseRaw("3,7");
    EXPECT_EQ(p, GridPoint(3, 7));
    EXPECT_EQ(p.ToString(), "(3,7)");
    EXPECT_EQ(p.ToString(true), "3,7");
    EXPECT_EQ(GridPoint::parseRaw("-2,0"), GridPoint(-2, 0));
    EXPECT_EQ(p + GridPoint(1, -2), GridPoint(4, 5));
    EXPECT_EQ(p - GridPoint(1, -2), GridPoint(2, 9));
    EXPECT_EQ(GridPoint::Zero(), GridPoint(0, 0));
    const engine::Vec2 v = p;
    EXPECT_EQ(v.x, 3);
    EXPECT_EQ(v.y, 7);
    // Text with a missing, extra or non-numeric part throws, and so does another separator. A
    // minus sign is accepted, as the line with "-2,0" shows.
    for (const char* bad : {"3", "3,", ",7", "a,7", "3;7", "3,7,1"})
        EXPECT_THROW(GridPoint::parseRaw(bad), VimoUtils::FormatException) << bad;
}

// The order is fixed: the row above, the row below, then left and right. Within the rows above and
// below, the straight neighbour comes first and is followed by its left and right diagonals.
// Places off the board are left out without changing the order of the rest.
TEST_F(GridTest, NeighboursComeInTheirOrderAndOnlyOnTheBoard) {
    GridRep& grid = board();
    ASSERT_EQ(grid.rows(), 3);
    ASSERT_EQ(grid.cols(), 4);
    EXPECT_EQ(grid.getNeighbors({0, 0}, false), (Points{{1, 0}, {0, 1}}));
    EXPECT_EQ(grid.getNeighbors({0, 0}, true), (Points{{1, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(grid.getNeighbors({1, 1}, true),
              (Points{{0, 1}, {0, 0}, {0, 2}, {2, 1}, {2, 0}, {2, 2}, {1, 0}, {1, 2}}));
    EXPECT_EQ(grid.getNeighbors({1, 1}, false), (Points{{0, 1}, {2, 1}, {1, 0}, {1, 2}}));
    EXPECT_EQ(grid.getNeighbors({2, 3}, true), (Points{{1, 3}, {1, 2}, {2, 2}}));
    // Diagonal cells do not count as neighbours here, and neither does a place past the last
    // column.
    EXPECT_TRUE(grid.isNeighbor({1, 1}, {1, 2}));
    EXPECT_FALSE(grid.isNeighbor({1, 1}, {2, 2}));
    EXPECT_FALSE(grid.isNeighbor({0, 3}, {0, 4}));
}

TEST_F(GridTest, ReadsByPositionGiveNothingOffTheBoard) {
    GridRep& grid = board();
    EXPECT_EQ(grid.getChild({1, 2})->name(), "c1_2");
    EXPECT_EQ(grid[2][3]->name(), "c2_3");
    EXPECT_EQ(grid.getAbove({0, 2}), nullptr);
    // The position is only calculated and may lie off the board, here in row -1, where getAbove
    // gives nullptr for the same point.
    EXPECT_EQ(grid.getPositionAbove({0, 2}), GridPoint(-1, 2));
    EXPECT_EQ(grid.getBelow({0, 2})->name(), "c1_2");
    EXPECT_EQ(grid.getToLeft({1, 0}), nullptr);
    EXPECT_EQ(grid.getToRight({1, 2})->name(), "c1_3");
    EXPECT_EQ(grid.getToRight({1, 3}), nullptr);
    EXPECT_TRUE(grid.Exists(GridPoint{2, 3}));
    for (GridPoint off : {GridPoint{3, 0}, GridPoint{0, 4}, GridPoint{-1, 0}, GridPoint{0, -1}}) {
        EXPECT_FALSE(grid.Exists(off)) << off.ToString();
        EXPECT_EQ(grid.getChild(off), nullptr) << off.ToString();
    }
    // The answer has one entry per point asked for, with nullptr for (5, 5), so its indices match
    // those of the question.
    const auto children = grid.getChildren({{0, 0}, {5, 5}, {2, 1}});
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]->name(), "c0_0");
    EXPECT_EQ(children[1], nullptr);
    EXPECT_EQ(children[2]->name(), "c2_1");
    const auto all = grid.cells();
    ASSERT_EQ(all.size(), 12u);
    // With four columns, index 4 is the first cell of the second row: 1 * 4 + 0.
    EXPECT_EQ(all[4]->name(), "c1_0");  // row by row
}

TEST_F(GridTest, ReadsByCellFailForStrangers) {
    GridRep& grid = board();
    // The last cell of the first row has nothing above it and nothing to its right, so it covers
    // both answers at once.
    GameObject* corner = grid.getChild({0, 3});
    EXPECT_TRUE(grid.Exists(corner));
    EXPECT_EQ(grid.getPositionOfDirectChild(corner), GridPoint(0, 3));
    EXPECT_FALSE(grid.hasAbove(corner));
    EXPECT_FALSE(grid.hasToRight(corner));
    EXPECT_TRUE(grid.hasBelow(corner));
    EXPECT_TRUE(grid.hasToLeft(corner));
    EXPECT_EQ(grid.getAbove(corner), nullptr);
    EXPECT_EQ(grid.getPositionAbove(corner), GridPoint(-1, 3));
    EXPECT_EQ(grid.getToLeft(corner)->name(), "c0_2");
    EXPECT_EQ(grid.getBelow(corner)->name(), "c1_3");

    GameObject& stranger = world.createObject("stranger");
    EXPECT_FALSE(grid.Exists(&stranger));
    // The pair (-1, -1) means "not found" and must not be used as a place. Lookups that start from
    // a cell throw instead of calculating on with it.
    EXPECT_EQ(grid.getPositionOfDirectChild(&stranger), GridPoint(-1, -1));
    try {
        grid.getBelow(&stranger);
        ADD_FAILURE();
    } catch (const VimoUtils::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Not a child!");
    }
}

TEST_F(GridTest, ComponentCellsAreLookedUpOnTheChildren) {
    GridRep& plain = board();
    // Sits on the same root as the plain grid and reads the same children, but hands out each
    // child's Cell component instead of the object.
    auto& grid = plain.gameObject().addComponent<GridRepGenereic<Cell, CellRow>>();
    ASSERT_EQ(grid.rows(), 3);
    Cell* cell = grid.getChild({2, 1});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->gameObject().name(), "c2_1");
    EXPECT_EQ(grid.getAbove(cell)->gameObject().name(), "c1_1");
}

// Row and column must both differ from the point before. On this board that leaves two other rows
// and three other columns, so six possible cells for each draw.
TEST_F(GridTest, RandomPointsChangeRowAndColumnEveryTime) {
    seedRandom();
    GridRep& grid = board();
    GridPoint last = grid.getRandomPoint();
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const GridPoint p = grid.getRandomPoint();
        EXPECT_TRUE(grid.Exists(p)) << p.ToString();
        EXPECT_NE(p.x, last.x);
        EXPECT_NE(p.y, last.y);
        seen.insert(p.ToString());
        last = p;
    }
    // All 3 * 4 cells turn up within the 200 draws, so the rule shuts no cell out for good.
    EXPECT_EQ(seen.size(), 12u);
    // A grid without children has no point to give and throws.
    auto& empty = world.createObject("Empty").addComponent<GridRep>();
    EXPECT_THROW(empty.getRandomPoint(), VimoUtils::InvalidOperationException);
}

TEST_F(GridTest, TheBuilderLaysOutNamedRowsAndCellsFromTheTemplate) {
    auto& cellTemplate = world.createObject("CellTemplate");
    cellTemplate.addComponent<engine::BoxCollider2D>().setSize({1.5f, 2});
    // The template is switched off, yet the copies have to be active, which is checked on the last
    // cell below.
    cellTemplate.setActive(false);
    auto& root = world.createObject("Builder");
    // The root stands away from the origin, so the cell positions show that they are counted from
    // it: the last column is at 10 + 2 * 1.5 = 13 and the second row at 10 - 2 = 8.
    root.transform().setPosition({10, 10, 0});
    auto& builder = root.addComponent<GridConstrucor>();
    builder.rows = 2;
    builder.cols = 3;
    builder.CellTemplate = &cellTemplate;
    // Runs more than one frame, so a builder that worked again in a later frame would be noticed
    // by its extra rows.
    runner.step(3);

    EXPECT_EQ(root.getComponent<GridConstrucor>(), nullptr);  // gone: `builder` is not to be read any more
    auto* grid = root.getComponent<GridRep>();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(root.transform().children().size(), 2u);  // built once
    EXPECT_EQ(root.transform().children()[1]->gameObject().name(), "row1");
    ASSERT_EQ(grid->rows(), 2);
    ASSERT_EQ(grid->cols(), 3);
    std::vector<std::string> names;
    for (GameObject* cell : grid->cells()) names.push_back(cell->name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"cell_0_0", "cell_0_1", "cell_0_2", "cell_1_0", "cell_1_1", "cell_1_2"}));
    EXPECT_FLOAT_EQ(grid->getChild({0, 1})->transform().position().x, 11.5f);  // a template's width apart
    GameObject* last = grid->getChild({1, 2});
    EXPECT_TRUE(last->activeInHierarchy());
    EXPECT_NE(last->getComponent<engine::BoxCollider2D>(), nullptr);
    const engine::Vec3 at = last->transform().position();
    EXPECT_FLOAT_EQ(at.x, 13);
    EXPECT_FLOAT_EQ(at.y, 8);  // the second row two units lower
}

}  // namespace
