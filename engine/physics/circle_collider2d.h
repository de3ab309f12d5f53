#pragma once
#include "engine/physics/collider2d.h"

namespace engine {

// A circle around the offset; the radius grows with the larger of the x and y scales.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    std::vector<ShapePiece> buildPieces(Vec2 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
