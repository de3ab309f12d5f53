/*
 * Declares tint and fade, which take the owner and the tintable separately, and the shorthands
 * color and alpha for an object that is both.
 */
#pragma once
// Colour and alpha tweens for anything tintable:
//   engine::tweens::alpha(spriteRenderer, 0.f, 0.3f).setOnComplete(...);
#include <type_traits>

#include "engine/core/object.h"
#include "engine/render/tintable.h"
#include "engine/tween/tween.h"

namespace engine::tweens {

// The tween keeps a plain pointer to the target, which must stay alive while the tween runs.
TweenHandle tint(Object& owner, Tintable& target, Color to, float duration);
TweenHandle fade(Object& owner, Tintable& target, float toAlpha, float duration);

// The target is passed on twice, as owner and as tintable; the constraint rejects types that do
// not derive from both bases.
template <class T>
requires std::is_base_of_v<Object, T> && std::is_base_of_v<Tintable, T> TweenHandle color(T& target, Color to,
                                                                                          float duration) {
    return tint(target, target, to, duration);
}

template <class T>
requires std::is_base_of_v<Object, T> && std::is_base_of_v<Tintable, T> TweenHandle alpha(T& target, float toAlpha,
                                                                                          float duration) {
    return fade(target, target, toAlpha, duration);
}

}  // namespace engine::tweens
