/*
 * Tints and fades by recording the start value in one callback and blending from it in another.
 */
#include "engine/render/color_tweens.h"

#include <memory>

#include "engine/tween/tweens.h"

namespace engine::tweens {

TweenHandle tint(Object& owner, Tintable& target, Color to, float duration) {
    // Both lambdas capture by copy, so they share the start value through this pointer.
    auto from = std::make_shared<Color>();
    Tintable* t = &target;
    return custom(
        owner, duration, [=] { *from = t->color(); }, [=](float e) { t->setColor(lerp(*from, to, e)); });
}

TweenHandle fade(Object& owner, Tintable& target, float toAlpha, float duration) {
    auto from = std::make_shared<float>();
    Tintable* t = &target;
    return custom(
        owner, duration, [=] { *from = t->color().a; },
        [=](float e) {
            // The colour is read afresh, so changes to red, green and blue made meanwhile are
            // kept.
            Color c = t->color();
            c.a = lerp(*from, toAlpha, e);
            t->setColor(c);
        });
}

}  // namespace engine::tweens
