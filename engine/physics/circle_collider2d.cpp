/*
 * Builds one circle piece, using the larger absolute scale so that it stays round.
 */
#include "engine/physics/circle_collider2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

std::vector<ShapePiece> CircleCollider2D::buildPieces(Vec2 scale) const {
    float r = radius_ * std::max(std::abs(scale.x), std::abs(scale.y));
    // Written as a negation so a NaN radius also yields no piece.
    if (!(r > 0)) return {};
    return {ShapePiece::circle({offset_.x * scale.x, offset_.y * scale.y}, r)};
}

}  // namespace engine
