/*
 * Stores the polygon's corners, reports replacements through shapeChanged, and cuts them into
 * convex pieces on demand.
 */
#include "engine/physics/polygon_collider2d.h"

namespace engine {

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

std::vector<ShapePiece> PolygonCollider2D::buildPieces(Vec2 scale) const {
    return polygonPieces(points_, offset_, scale);
}

}  // namespace engine
