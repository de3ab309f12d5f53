#pragma once
// Base of the 2D colliders. A collider follows its object's transform (position, z rotation, scale).
// It takes part in queries and contacts while it is enabled and its object is active.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/pose2d.h"
#include "engine/physics/shape_piece.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;
class Physics2D;

struct Bounds2D {
    Vec2 min, max;
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct RaycastHit2D {
    class Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

class Collider2D : public Component {
public:
    Collider2D();
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    // World-space box around the shape as the transform places it now.
    Bounds2D bounds() const;
    bool overlapPoint(Vec2 worldPoint) const;
    std::optional<RaycastHit2D> raycast(Vec2 origin, Vec2 unitDirection, float maxDistance) const;

    // The rigid body this collider moves with (one on the same object), if any.
    Rigidbody2D* attachedRigidbody() const { return body_.rigidbody; }
    // Increases with every collider made (copies included); queries list hits in this order.
    std::uint64_t creationOrder() const { return serial_; }

    // The shape split into convex parts, in the object's frame, scaled by its world scale.
    const std::vector<ShapePiece>& pieces() const;

protected:
    void onEnable() override;
    void onDisable() override;
    // Subclasses call this when their shape parameters change.
    void shapeChanged() { ++shapeVersion_; }
    virtual std::vector<ShapePiece> buildPieces(Vec2 scale) const = 0;
    Vec2 offset_{};

private:
    friend class Physics2D;
    // What the physics world holds for this collider; never copied with the component.
    struct Body {
        Body() = default;
        Body(const Body&) {}
        Body& operator=(const Body&) { return *this; }
        b2Body* ownBody = nullptr;  // a static body when no rigid body carries the collider
        std::vector<b2Fixture*> fixtures;
        Rigidbody2D* rigidbody = nullptr;
        bool registered = false;
        std::uint64_t builtVersion = 0;
        Vec2 builtScale{};
        Pose2D bodyPose;  // where ownBody was last placed
    };
    Pose2D pose() const { return Pose2D::of(transform()); }

    bool isTrigger_ = false;
    std::uint64_t serial_;
    std::uint64_t shapeVersion_ = 1;
    Body body_;
    mutable std::vector<ShapePiece> pieces_;
    mutable std::uint64_t piecesVersion_ = 0;
    mutable Vec2 piecesScale_{};
};

}  // namespace engine
