#pragma once
// A convex part of a collider's shape in the collider's own frame (scaled, not rotated or moved):
// a circle or a counter-clockwise convex polygon. Queries and the physics world both use these.
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct ShapePiece {
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Polygon;
    Vec2 center;
    float radius = 0;
    std::vector<Vec2> points;

    static ShapePiece circle(Vec2 center, float radius) { return {Kind::Circle, center, radius, {}}; }
    static ShapePiece polygon(std::vector<Vec2> convexCcw) { return {Kind::Polygon, {}, 0, std::move(convexCcw)}; }
};

bool containsPoint(const ShapePiece& piece, Vec2 p);

struct PieceHit {
    float distance = 0;
    Vec2 normal;
};
// Ray from `origin` along the unit `direction`; an origin inside the piece hits at distance 0.
std::optional<PieceHit> raycast(const ShapePiece& piece, Vec2 origin, Vec2 direction, float maxDistance);

// Splits a simple polygon (either winding, convex or not) into convex counter-clockwise parts of at most
// `maxVertices` corners. Degenerate input gives no parts.
std::vector<std::vector<Vec2>> convexParts(std::vector<Vec2> polygon, std::size_t maxVertices = 8);

// The polygon moved by `offset`, scaled, and split into convex parts.
std::vector<ShapePiece> polygonPieces(const std::vector<Vec2>& points, Vec2 offset, Vec2 scale);

}  // namespace engine
