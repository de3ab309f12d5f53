#pragma once
// Tween factories. Each returns a handle for delay, easing and completion:
//   engine::tweens::move(obj, {1, 2, 0}, 0.5f).setEase(engine::Ease::OutBack).setOnComplete(...);
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace engine::tweens {

TweenHandle move(GameObject& object, Vec3 to, float duration);
TweenHandle moveLocal(GameObject& object, Vec3 to, float duration);
TweenHandle scale(GameObject& object, Vec3 to, float duration);
TweenHandle rotateZ(GameObject& object, float toDegrees, float duration);
// Calls onUpdate with values from `from` to `to`; the tween lives as long as `owner`.
TweenHandle value(Object& owner, float from, float to, float duration, std::function<void(float)> onUpdate);
// Moves through the points on a Catmull-Rom curve at constant speed; `orient` turns the object along the path.
TweenHandle path(GameObject& object, std::vector<Vec3> points, float duration, bool orient = false);
// Hops to `to` in `jumps` arcs of the given height.
TweenHandle jump(GameObject& object, Vec3 to, float height, int jumps, float duration);
// Any property: `apply` gets the eased progress, `onStart` captures start values after the delay.
TweenHandle custom(Object& target, float duration, std::function<void()> onStart, std::function<void(float)> apply);

void kill(const Object& target, bool complete = false);
bool isTweening(const Object& target);

// co_await engine::tweens::waitFor(handle) inside a routine.
Until waitFor(TweenHandle handle);

// Point on a Catmull-Rom curve through `points` at t in [0, 1].
Vec3 catmullRom(const std::vector<Vec3>& points, float t);

}  // namespace engine::tweens
