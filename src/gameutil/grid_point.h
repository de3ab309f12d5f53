#pragma once
// A position on a board: x is the row (0 at the top), y the column (0 at the left).
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace VimoUtils::GameUtil {

class GridPoint {
public:
    GridPoint() = default;
    GridPoint(int x, int y) : x(x), y(y) {}

    static GridPoint Zero() { return {0, 0}; }
    // Reads "x,y"; throws FormatException for anything else.
    static GridPoint parseRaw(std::string_view raw);

    // "(2,5)"
    std::string ToString() const { return ToString(false); }
    // raw: "2,5"
    std::string ToString(bool raw) const;

    bool Equals(const GridPoint& other) const { return x == other.x && y == other.y; }
    bool operator==(const GridPoint& other) const { return Equals(other); }
    GridPoint operator+(const GridPoint& o) const { return {x + o.x, y + o.y}; }
    GridPoint operator-(const GridPoint& o) const { return {x - o.x, y - o.y}; }
    operator engine::Vec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    int x = 0;
    int y = 0;
};

}  // namespace VimoUtils::GameUtil
