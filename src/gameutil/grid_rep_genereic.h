#pragma once
// A board of cells indexed by row and column (row 0 at the top), answering neighbour and position
// questions. T1 is the cell type: the scene object itself or a component looked up on each cell;
// T2 is the row type, a MultiDimensionalArray of Ref<T1> with a constructor taking its length.
// Without editor-set rows the board reads them from its children: each child a row, each
// grandchild a cell.
#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "src/common/exceptions.h"
#include "src/gameutil/grid_point.h"
#include "src/gameutil/randomizer.h"
#include "src/gameutil/semi_random.h"

namespace VimoUtils::GameUtil {

template <class T1, class T2>
class GridRepGenereic : public engine::Component {
public:
    int rows() const { return static_cast<int>(grid.size()); }
    // The length of row 0: the board is taken to be rectangular.
    int cols() const { return grid.empty() ? 0 : grid.front().Length(); }
    int Length() const { return rows(); }
    T2& operator[](int row) { return grid.at(static_cast<std::size_t>(row)); }
    const T2& operator[](int row) const { return grid.at(static_cast<std::size_t>(row)); }

    // --- by position
    bool Exists(const GridPoint& poz) const { return poz.x >= 0 && poz.x < rows() && poz.y >= 0 && poz.y < cols(); }
    bool hasAbove(const GridPoint& poz) const { return poz.x > 0; }
    bool hasBelow(const GridPoint& poz) const { return poz.x < rows() - 1; }
    bool hasToLeft(const GridPoint& poz) const { return poz.y > 0; }
    bool hasToRight(const GridPoint& poz) const { return poz.y < cols() - 1; }
    // The neighbouring positions, with no bounds test.
    static GridPoint getPositionAbove(const GridPoint& poz) { return {poz.x - 1, poz.y}; }
    static GridPoint getPositionBelow(const GridPoint& poz) { return {poz.x + 1, poz.y}; }
    static GridPoint getPositionToLeft(const GridPoint& poz) { return {poz.x, poz.y - 1}; }
    static GridPoint getPositionToRight(const GridPoint& poz) { return {poz.x, poz.y + 1}; }

    // The cell there; null outside the board.
    T1* getChild(const GridPoint& poz) const {
        if (poz.x < 0 || poz.x >= rows()) return nullptr;
        const T2& row = grid[static_cast<std::size_t>(poz.x)];
        if (poz.y < 0 || poz.y >= row.Length()) return nullptr;
        return row[poz.y].get();
    }
    // In order, null entries included.
    std::vector<T1*> getChildren(const std::vector<GridPoint>& positions) const {
        std::vector<T1*> out;
        out.reserve(positions.size());
        for (const GridPoint& p : positions) out.push_back(getChild(p));
        return out;
    }
    T1* getAbove(const GridPoint& poz) const { return getChild(getPositionAbove(poz)); }
    T1* getBelow(const GridPoint& poz) const { return getChild(getPositionBelow(poz)); }
    T1* getToLeft(const GridPoint& poz) const { return getChild(getPositionToLeft(poz)); }
    T1* getToRight(const GridPoint& poz) const { return getChild(getPositionToRight(poz)); }

    // The positions on the board around `position`: above, below, left, right; with diagonals
    // above, above-left, above-right, below, below-left, below-right, left, right.
    std::vector<GridPoint> getNeighbors(const GridPoint& position, bool includeDiagonal) const {
        std::vector<GridPoint> candidates;
        const GridPoint above = getPositionAbove(position);
        const GridPoint below = getPositionBelow(position);
        if (includeDiagonal)
            candidates = {above, getPositionToLeft(above), getPositionToRight(above),
                          below, getPositionToLeft(below), getPositionToRight(below)};
        else
            candidates = {above, below};
        candidates.push_back(getPositionToLeft(position));
        candidates.push_back(getPositionToRight(position));
        std::vector<GridPoint> out;
        for (const GridPoint& p : candidates)
            if (Exists(p)) out.push_back(p);
        return out;
    }
    bool isNeighbor(const GridPoint& a, const GridPoint& b) const {
        const std::vector<GridPoint> around = getNeighbors(a, false);
        return std::find(around.begin(), around.end(), b) != around.end();
    }

    // The row differs from the previous point's row and the column from its column. Needs at least
    // two rows and two columns for both to change; throws InvalidOperationException on an empty board.
    GridPoint getRandomPoint() {
        if (rows() < 1 || cols() < 1 || !rowRandom || !cellRandom)
            throw InvalidOperationException("The board has no cells to draw from.");
        const int row = rowRandom->getRandom(false) - 1;
        const int col = cellRandom->getRandom(false) - 1;
        return {row, col};
    }

    // --- by cell
    bool Exists(const T1* cell) const {
        for (const T2& row : grid)
            for (const engine::Ref<T1>& c : row)
                if (c.get() == cell) return true;
        return false;
    }
    // The first place holding the child, (-1,-1) when it is not on the board.
    GridPoint getPositionOfDirectChild(const T1* child) const {
        for (int i = 0; i < rows(); ++i) {
            const T2& row = grid[static_cast<std::size_t>(i)];
            for (int j = 0; j < std::min(cols(), row.Length()); ++j)
                if (row[j].get() == child) return {i, j};
        }
        return {-1, -1};
    }
    // The cell tests throw ArgumentException "Not a child!" for a cell that is not on the board.
    bool hasAbove(const T1* cell) const { return hasAbove(positionOf(cell)); }
    bool hasBelow(const T1* cell) const { return hasBelow(positionOf(cell)); }
    bool hasToLeft(const T1* cell) const { return hasToLeft(positionOf(cell)); }
    bool hasToRight(const T1* cell) const { return hasToRight(positionOf(cell)); }
    GridPoint getPositionAbove(const T1* cell) const { return getPositionAbove(getPositionOfDirectChild(cell)); }
    GridPoint getPositionBelow(const T1* cell) const { return getPositionBelow(getPositionOfDirectChild(cell)); }
    GridPoint getPositionToLeft(const T1* cell) const { return getPositionToLeft(getPositionOfDirectChild(cell)); }
    GridPoint getPositionToRight(const T1* cell) const { return getPositionToRight(getPositionOfDirectChild(cell)); }
    T1* getAbove(const T1* cell) const { return hasAbove(cell) ? getChild(getPositionAbove(cell)) : nullptr; }
    T1* getBelow(const T1* cell) const { return hasBelow(cell) ? getChild(getPositionBelow(cell)) : nullptr; }
    T1* getToLeft(const T1* cell) const { return hasToLeft(cell) ? getChild(getPositionToLeft(cell)) : nullptr; }
    T1* getToRight(const T1* cell) const { return hasToRight(cell) ? getChild(getPositionToRight(cell)) : nullptr; }

    // Every cell, row by row, left to right, each row to its own length.
    std::vector<T1*> cells() const {
        std::vector<T1*> out;
        for (const T2& row : grid)
            for (const engine::Ref<T1>& c : row) out.push_back(c.get());
        return out;
    }

    void remapReferences(const engine::ReferenceMap& map) override {
        for (T2& row : grid)
            for (engine::Ref<T1>& c : row) map.remap(c);
    }

    // The rows, top to bottom.
    std::vector<T2> grid;
    std::optional<Randomizer> rowRandom;
    std::optional<Randomizer> cellRandom;

protected:
    void awake() override {
        if (grid.empty()) readChildren();
        // From 1: a fresh SemiRandom bars 0.
        rowRandom = Randomizer::CreateRandomizer<RandomizerRules::SemiRandom>(1, rows(), false);
        cellRandom = Randomizer::CreateRandomizer<RandomizerRules::SemiRandom>(1, cols(), false);
    }

private:
    static T1* cellOf(engine::GameObject& object) {
        if constexpr (std::is_same_v<T1, engine::GameObject>) return &object;
        else
            return object.getComponent<T1>();
    }

    void readChildren() {
        const auto& rowObjects = transform().children();
        if (rowObjects.empty()) return;
        const int width = static_cast<int>(rowObjects.front()->children().size());
        for (engine::Transform* rowObject : rowObjects) {
            T2 row(width);
            const auto& cellObjects = rowObject->children();
            for (int j = 0; j < width && j < static_cast<int>(cellObjects.size()); ++j)
                row[j] = engine::Ref<T1>(cellOf(cellObjects[static_cast<std::size_t>(j)]->gameObject()));
            grid.push_back(std::move(row));
        }
    }

    GridPoint positionOf(const T1* cell) const {
        const GridPoint p = getPositionOfDirectChild(cell);
        if (p.x < 0) throw ArgumentException("Not a child!", "cell");
        return p;
    }
};

}  // namespace VimoUtils::GameUtil
