#pragma once
#include "engine/physics/collider2d.h"

namespace engine {

// A rectangle of `size` centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    std::vector<ShapePiece> buildPieces(Vec2 scale) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
