/*
 * Builds the rectangle from its four corners around the origin and leaves offset and scale to
 * polygonPieces.
 */
#include "engine/physics/box_collider2d.h"

namespace engine {

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

std::vector<ShapePiece> BoxCollider2D::buildPieces(Vec2 scale) const {
    Vec2 h = size_ * 0.5f;
    return polygonPieces({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, offset_, scale);
}

}  // namespace engine
