/*
 * Aims a transform in the plane by turning the direction to a target into one angle about z, and
 * moves it along one axis at a time. Both look-at overloads end in GetLookRotaion2D, whose z value
 * is then written back.
 */
#include "src/common/transform_extension.h"

#include <cmath>

namespace {
float wrap360(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below, while 450
    // gives 90.
    float d = std::fmod(degrees, 360.f);
    return d < 0 ? d + 360.f : d;
}
}  // namespace

void TransformExtension::LookAt2D(engine::Transform& t, const engine::Transform& target) {
    LookAt2D(t, target.position());
}

void TransformExtension::LookAt2D(engine::Transform& t, engine::Vec3 target) {
    t.setRotationZ(GetLookRotaion2D(t, target).z);
}

engine::Vec3 TransformExtension::GetLookRotaion2D(const engine::Transform& t, engine::Vec3 target) {
    engine::Vec3 p = t.position();
    // A target at the same x and y gives atan2(0, 0), which is 0 degrees.
    float angle = std::atan2(target.y - p.y, target.x - p.x) * engine::kRad2Deg;
    return {0, 0, wrap360(angle)};
}

float TransformExtension::get2DRotation(const engine::Transform& t) { return wrap360(t.rotationZ()); }

void TransformExtension::setX(engine::Transform& t, float x) {
    engine::Vec3 p = t.position();
    p.x = x;
    t.setPosition(p);
}

void TransformExtension::setY(engine::Transform& t, float y) {
    engine::Vec3 p = t.position();
    p.y = y;
    t.setPosition(p);
}

std::vector<engine::GameObject*> TransformExtension::GetChildrenAsSceneObjects(const engine::Transform& t) {
    std::vector<engine::GameObject*> out;
    out.reserve(t.childCount());
    for (auto* c : t.children()) out.push_back(&c->gameObject());
    return out;
}
