/*
 * Cuts polygon outlines into convex pieces and answers point and ray queries against a single
 * piece. polygonPieces places the corners, and convexParts then cleans, orients and splits them.
 * The polygon queries depend on the resulting counter-clockwise order, because they take the left
 * side of each edge as the inside.
 */
#include "engine/physics/shape_piece.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Positive for a left turn at b, negative for a right turn, 0 when straight: (0,0), (1,0), (1,1)
// gives 1.
float turn(Vec2 a, Vec2 b, Vec2 c) { return cross(b - a, c - b); }

// Shoelace sum, positive for counter-clockwise corners; convexParts uses the sign to fix the
// winding.
float signedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) a += cross(p[i], p[(i + 1) % p.size()]);
    return a / 2;
}

bool isConvexCcw(const std::vector<Vec2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i)
        if (turn(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
    return true;
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so a corner touching a
// candidate ear's edge blocks it.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
}
}  // namespace

bool containsPoint(const ShapePiece& piece, Vec2 p) {
    if (piece.kind == ShapePiece::Kind::Circle) {
        Vec2 d = p - piece.center;
        return dot(d, d) <= piece.radius * piece.radius;
    }
    const auto& v = piece.points;
    if (v.size() < 3) return false;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (cross(v[(i + 1) % v.size()] - v[i], p - v[i]) < 0) return false;
    return true;
}

std::optional<PieceHit> raycast(const ShapePiece& piece, Vec2 o, Vec2 d, float maxDistance) {
    if (piece.kind == ShapePiece::Kind::Circle) {
        Vec2 m = o - piece.center;
        float b = dot(m, d), c = dot(m, m) - piece.radius * piece.radius;
        if (c <= 0) return PieceHit{0, d * -1.f};
        // With d of unit length the hit solves t*t + 2*b*t + c = 0, and the smaller root is the
        // entry. Origin (0,0), direction (1,0), centre (5,0) and radius 1 give b = -5, c = 24,
        // disc = 1 and t = 4.
        float disc = b * b - c;
        // The origin is outside here, so b > 0 means the ray points away from the circle.
        if (b > 0 || disc < 0) return std::nullopt;
        float t = -b - std::sqrt(disc);
        if (t > maxDistance) return std::nullopt;
        Vec2 n = (o + d * t - piece.center) / piece.radius;
        return PieceHit{t, n};
    }
    // Clip the ray against each edge's half plane.
    const auto& v = piece.points;
    if (v.size() < 3) return std::nullopt;
    // The ray is inside the piece between enter and exit, and each edge can only narrow that span.
    // A square from (2,-1) to (4,1), hit from (0,0) along (1,0), ends with enter 2, exit 4 and
    // normal (-1,0). From an inside origin enter stays 0 and the normal stays -d.
    float enter = 0, exit = maxDistance;
    Vec2 normal = d * -1.f;
    for (std::size_t i = 0; i < v.size(); ++i) {
        Vec2 e = v[(i + 1) % v.size()] - v[i];
        Vec2 n{e.y, -e.x};  // outward for counter-clockwise corners
        float num = dot(n, v[i] - o), den = dot(n, d);
        if (den == 0) {
            // The ray runs parallel to this edge and starts on its outer side, so it can never get
            // in.
            if (num < 0) return std::nullopt;
            continue;
        }
        float t = num / den;
        if (den < 0 && t > enter) {
            enter = t;
            normal = n / n.length();
        } else if (den > 0 && t < exit) {
            exit = t;
        }
        if (enter > exit) return std::nullopt;
    }
    return PieceHit{enter, normal};
}

std::vector<std::vector<Vec2>> convexParts(std::vector<Vec2> p, std::size_t maxVertices) {
    // Repeated neighbours would make zero-length edges with no direction; the loop below also
    // drops a closing copy of the first corner.
    p.erase(std::unique(p.begin(), p.end()), p.end());
    while (p.size() > 1 && p.front() == p.back()) p.pop_back();
    if (p.size() < 3) return {};
    float area = signedArea(p);
    if (std::abs(area) < 1e-9f) return {};
    if (area < 0) std::reverse(p.begin(), p.end());
    // A convex outline above the limit is cut into triangles too: 9 corners without straight ones
    // give 7 triangles at the default limit of 8.
    if (isConvexCcw(p) && p.size() <= std::max<std::size_t>(3, maxVertices)) return {p};

    // Ear clipping; a straight corner is dropped without a triangle.
    std::vector<std::vector<Vec2>> parts;
    while (p.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < p.size() && !clipped; ++i) {
            Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            float t = turn(a, b, c);
            if (t < 0) continue;
            bool ear = true;
            for (std::size_t j = 0; j < p.size() && ear && t > 0; ++j) {
                Vec2 q = p[j];
                // Compared by value, so another corner at the same position as a, b or c does not
                // block the ear.
                if (q == a || q == b || q == c) continue;
                if (inTriangle(q, a, b, c)) ear = false;
            }
            if (!ear) continue;
            if (t > 0) parts.push_back({a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) return parts;  // self-intersecting outline: keep what could be cut
    }
    if (turn(p[0], p[1], p[2]) > 0) parts.push_back(p);
    return parts;
}

std::vector<ShapePiece> polygonPieces(const std::vector<Vec2>& points, Vec2 offset, Vec2 scale) {
    std::vector<Vec2> placed;
    placed.reserve(points.size());
    // The offset is added before scaling: x = 1 with offset 1 and scale 2 lands at 4. A mirroring
    // scale flips the winding, which convexParts turns back.
    for (Vec2 p : points) placed.push_back({(p.x + offset.x) * scale.x, (p.y + offset.y) * scale.y});
    std::vector<ShapePiece> out;
    for (auto& part : convexParts(std::move(placed))) out.push_back(ShapePiece::polygon(std::move(part)));
    return out;
}

}  // namespace engine
