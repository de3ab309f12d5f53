/*
 * Checks that outlines are cut into convex parts that a physics shape can hold. The parts are
 * judged by their properties, not by where the cuts fall: each runs counter-clockwise, has at most
 * 8 corners, and together they cover the area of the outline.
 */
#include "engine/physics/shape_piece.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;

// Shoelace formula. The sign is kept on purpose: positive means counter-clockwise, and the modulo
// closes the outline from the last corner to the first.
float area(const std::vector<Vec2>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) a += p[i].x * p[(i + 1) % p.size()].y - p[i].y * p[(i + 1) % p.size()].x;
    return a / 2;
}

TEST(ConvexPartsTest, SplitsConcaveOutlinesAndRejectsDegenerateOnes) {
    struct Row {
        const char* name;
        std::vector<Vec2> outline;
        float area;
        bool single;
    };
    const std::vector<Row> rows{
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, true},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3, false},
        {"straight corner and repeated point", {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}, 4, true},
        {"line", {{0, 0}, {1, 1}, {2, 2}}, 0, false},
        {"two points", {{0, 0}, {1, 1}}, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto parts = engine::convexParts(row.outline);
        float total = 0;
        for (auto& p : parts) {
            EXPECT_GT(area(p), 0);  // counter-clockwise
            EXPECT_LE(p.size(), 8u);
            total += area(p);
        }
        // Since each part has a positive area, a total of 0 means that a degenerate outline gave
        // no parts. The L gives 2 * 2 - 1 = 3.
        EXPECT_NEAR(total, row.area, 1e-5);
        if (row.single) {
            EXPECT_EQ(parts.size(), 1u);
        }
    }
}

TEST(ConvexPartsTest, ManyCornersAreSplitIntoBox2DSizedParts) {
    std::vector<Vec2> circle;
    // Twenty corners, 18 degrees apart: convex already, but too many for one part.
    for (int i = 0; i < 20; ++i) circle.push_back({std::cos(i * 0.314159f), std::sin(i * 0.314159f)});
    auto parts = engine::convexParts(circle);
    EXPECT_GT(parts.size(), 1u);
    for (auto& p : parts) EXPECT_LE(p.size(), 8u);
}

}  // namespace
