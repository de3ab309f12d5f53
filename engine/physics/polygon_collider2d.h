#pragma once
#include "engine/physics/collider2d.h"

namespace engine {

// A simple polygon (convex or not, either winding) through `points`, moved by the offset.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    std::vector<ShapePiece> buildPieces(Vec2 scale) const override;

private:
    std::vector<Vec2> points_;
};

}  // namespace engine
