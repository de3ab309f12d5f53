/*
 * Builds tweens out of two closures: one captures the start value, the other writes the value for
 * an eased progress. The factories all go through launch(), which hands the tween to a world's
 * TweenManager. Those for game objects use the object's own world, while custom() and value() use
 * the current one. kill() and isTweening() also look in the current world.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/arc_length_path.h"
#include "engine/tween/tween_manager.h"

namespace engine::tweens {

namespace {
// The target's address is the key for kill(), and the guard ends the tween with its target. The
// closures of the factories below hold plain Transform pointers and rely on that guard.
TweenHandle launch(Object& target, World& world, float duration, std::function<void()> onStart,
                   std::function<void(float)> apply) {
    auto t = std::make_shared<Tween>();
    t->target = &target;
    t->targetGuard = target.lifeGuard();
    t->duration = duration;
    t->onStart = std::move(onStart);
    t->apply = std::move(apply);
    return TweenManager::of(world).add(std::move(t));
}

template <class Get, class Set>
TweenHandle between(GameObject& object, float duration, Get get, Set set, Vec3 to) {
    // Shared because both closures are copies and must see the same start value. It is filled when
    // the delay is over, so a delayed tween starts from where the object is then.
    auto from = std::make_shared<Vec3>();
    Transform* tr = &object.transform();
    return launch(
        object, object.world(), duration, [=] { *from = get(*tr); }, [=](float e) { set(*tr, lerp(*from, to, e)); });
}
}  // namespace

TweenHandle custom(Object& target, float duration, std::function<void()> onStart, std::function<void(float)> apply) {
    return launch(target, World::current(), duration, std::move(onStart), std::move(apply));
}

TweenHandle move(GameObject& object, Vec3 to, float duration) {
    return between(
        object, duration, [](Transform& t) { return t.position(); }, [](Transform& t, Vec3 v) { t.setPosition(v); },
        to);
}

TweenHandle moveLocal(GameObject& object, Vec3 to, float duration) {
    return between(
        object, duration, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, Vec3 v) { t.setLocalPosition(v); }, to);
}

TweenHandle scale(GameObject& object, Vec3 to, float duration) {
    return between(
        object, duration, [](Transform& t) { return t.localScale(); }, [](Transform& t, Vec3 v) { t.setLocalScale(v); },
        to);
}

TweenHandle rotateZ(GameObject& object, float toDegrees, float duration) {
    auto from = std::make_shared<float>();
    Transform* tr = &object.transform();
    return launch(
        object, object.world(), duration, [=] { *from = tr->localRotationZ(); },
        [=](float e) { tr->setLocalRotationZ(lerp(*from, toDegrees, e)); });
}

TweenHandle value(Object& owner, float from, float to, float duration, std::function<void(float)> onUpdate) {
    // Both ends are given by the caller, so there is no start value to capture.
    return launch(owner, World::current(), duration, nullptr,
                  [=, fn = std::move(onUpdate)](float e) { fn(lerp(from, to, e)); });
}

Vec3 catmullRom(const std::vector<Vec3>& p, float t) {
    if (p.empty()) return {};
    if (p.size() == 1) return p.front();
    const int segments = static_cast<int>(p.size()) - 1;
    float scaled = std::clamp(t, 0.f, 1.f) * static_cast<float>(segments);
    // At t = 1 the index stays on the last segment and u becomes 1, which lands on the last point.
    // Four points at t = 0.5 give scaled 1.5, so i is 1 and u is 0.5.
    int i = std::min(static_cast<int>(scaled), segments - 1);
    float u = scaled - static_cast<float>(i);
    // The first and last segments lack an outer neighbour, so the end point is used twice there.
    auto at = [&](int k) { return p[static_cast<std::size_t>(std::clamp(k, 0, segments))]; };
    Vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.f + (p2 - p0) * u + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * u2 +
            (p1 * 3.f - p0 - p2 * 3.f + p3) * u3) *
           0.5f;
}

TweenHandle path(GameObject& object, std::vector<Vec3> points, float duration, bool orient) {
    Transform* tr = &object.transform();
    // The path starts at the first point, wherever the object is. Progress beyond 1 is clamped by
    // at(), so an overshooting ease holds at the end.
    auto curve = std::make_shared<const ArcLengthPath>(std::move(points));
    return launch(object, object.world(), duration, nullptr, [=](float e) {
        Vec3 p = curve->at(e);
        if (orient) {
            // Central difference: the heading at a point, not just ahead of it.
            Vec3 d = curve->at(std::min(1.f, e + 0.01f)) - curve->at(std::max(0.f, e - 0.01f));
            // With no distance between the two samples there is no heading, and the object keeps
            // its rotation.
            if (d.x != 0 || d.y != 0) tr->setRotationZ(std::atan2(d.y, d.x) * kRad2Deg);
        }
        tr->setPosition(p);
    });
}

TweenHandle jump(GameObject& object, Vec3 to, float height, int jumps, float duration) {
    auto from = std::make_shared<Vec3>();
    Transform* tr = &object.transform();
    jumps = std::max(1, jumps);
    return launch(
        object, object.world(), duration, [=] { *from = tr->position(); },
        [=](float e) {
            Vec3 p = lerp(*from, to, e);
            // Each jump is a parabola that is 0 at both ends and peaks at height. With 2 jumps, e
            // = 0.25 gives phase 0.5 and the full height.
            float phase = std::fmod(e * static_cast<float>(jumps), 1.f);
            // An overshooting ease such as OutBack would otherwise begin another arc past the end.
            if (e >= 1.f) phase = 0;
            p.y += height * 4.f * phase * (1.f - phase);
            tr->setPosition(p);
        });
}

// Looks the manager up instead of calling of(), which would create one. Without a current world or
// a manager, nothing happens.
void kill(const Object& target, bool complete) {
    if (auto* w = World::currentOrNull())
        if (auto* m = w->findService<TweenManager>()) m->kill(&target, complete);
}

bool isTweening(const Object& target) {
    auto* w = World::currentOrNull();
    auto* m = w ? w->findService<TweenManager>() : nullptr;
    return m && m->isTweening(&target);
}

// The condition keeps its own copy of the handle. A killed tween also reads as done, so the wait
// ends then too.
Until waitFor(TweenHandle handle) {
    return Until{[handle] { return handle.done(); }};
}

}  // namespace engine::tweens
