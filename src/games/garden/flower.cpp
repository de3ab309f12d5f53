/*
 * Drives a flower's blink from a single pulse value, 0 at rest and 1 at the peak. The looping
 * tween feeds it to show(), which derives tint, size and halo alpha together.
 */
#include "src/games/garden/flower.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
}

void Flower::awake() {
    if (!picture) picture = gameObject().getComponent<engine::SpriteRenderer>();
    // Every pulse scales from this stored size, so repeated blinks do not accumulate.
    restScale_ = transform().localScale();
    show(0);
}

void Flower::DoBlink() {
    StopBlink();
    blinkTween = engine::tweens::custom(*this, blinkSeconds, nullptr, [this](float e) {
                     // Progress 0, 0.5 and 1 gives pulse 0, 1 and 0, so the loops join without a
                     // jump.
                     show(1 - std::abs(2 * e - 1));
                 }).setLoops(-1);
}

void Flower::StopBlink() {
    blinkTween.kill();
    show(0);
}

void Flower::show(float pulse) {
    if (picture) picture->setColor(engine::lerp(kWhite, blinkColor, pulse));
    transform().setLocalScale(restScale_ * (1 + (blinkScale - 1) * pulse));
    if (halo) halo->setColor({1, 1, 1, pulse});
}

void Flower::remapReferences(const engine::ReferenceMap& map) {
    map.remap(picture);
    map.remap(halo);
}
