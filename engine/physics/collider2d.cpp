/*
 * Answers point, ray and bounds queries for a collider whose shape is supplied by a subclass
 * through buildPieces. Pieces are cached with the scale already applied; queries therefore use
 * pose() to move between world space and the pieces' space. Enabling registers the collider with
 * Physics2D and disabling removes it.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"

namespace engine {

namespace {
// Starts at 1 and is atomic, so colliders created on different threads still get different
// numbers.
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
}  // namespace

Collider2D::Collider2D() : serial_(nextSerial()) {}

// A copy gets its own serial, and the cached pieces are not copied.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), offset_(other.offset_), isTrigger_(other.isTrigger_), serial_(nextSerial()) {}

Collider2D::~Collider2D() = default;

void Collider2D::setIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

const std::vector<ShapePiece>& Collider2D::pieces() const {
    Vec2 scale = transform().lossyScale().xy();
    // Scale is compared on each call since it can change without shapeChanged(); a rebuild
    // replaces the contents behind references returned earlier.
    if (piecesVersion_ != shapeVersion_ || !(piecesScale_ == scale)) {
        pieces_ = buildPieces(scale);
        piecesVersion_ = shapeVersion_;
        piecesScale_ = scale;
    }
    return pieces_;
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
    Vec2 local = pose().toLocal(worldPoint);
    const auto& parts = pieces();
    return std::any_of(parts.begin(), parts.end(), [&](const ShapePiece& p) { return containsPoint(p, local); });
}

std::optional<RaycastHit2D> Collider2D::raycast(Vec2 origin, Vec2 direction, float maxDistance) const {
    Pose2D frame = pose();
    Vec2 o = frame.toLocal(origin), d = frame.directionToLocal(direction);
    std::optional<PieceHit> best;
    // Qualified with engine:: because the member raycast hides the free function. The nearest hit
    // wins, and on a tie the earlier piece.
    for (const auto& p : pieces())
        if (auto hit = engine::raycast(p, o, d, maxDistance); hit && (!best || hit->distance < best->distance))
            best = hit;
    if (!best) return std::nullopt;
    RaycastHit2D out;
    out.collider = const_cast<Collider2D*>(this);
    out.distance = best->distance;
    // The distance was found in local space and is reused in world space, which relies on the pose
    // keeping lengths.
    out.point = origin + direction * best->distance;
    out.normal = frame.directionToWorld(best->normal);
    return out;
}

Bounds2D Collider2D::bounds() const {
    Pose2D frame = pose();
    constexpr float inf = std::numeric_limits<float>::infinity();
    Bounds2D b{{inf, inf}, {-inf, -inf}};
    auto grow = [&](Vec2 p) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    };
    for (const auto& p : pieces()) {
        if (p.kind == ShapePiece::Kind::Circle) {
            Vec2 c = frame.toWorld(p.center);
            // Rotation does not change a circle's extent, so two opposite corners of its box are
            // enough.
            grow(c - Vec2{p.radius, p.radius});
            grow(c + Vec2{p.radius, p.radius});
        } else {
            for (Vec2 v : p.points) grow(frame.toWorld(v));
        }
    }
    // Still inverted means that no piece grew the box.
    if (b.min.x > b.max.x) {
        Vec2 at = frame.position;  // no shape: an empty box at the object
        b = {at, at};
    }
    return b;
}

void Collider2D::onEnable() { Physics2D::of(world()).add(*this); }

void Collider2D::onDisable() {
    // Unlike onEnable, this accepts a world without a Physics2D service and then does nothing.
    if (auto* physics = world().findService<Physics2D>()) physics->remove(*this);
}

}  // namespace engine
