/*
 * Plays an object between two values by moving progress_ towards 0 or 1 with a linear tween and
 * shaping the value in apply(). Since progress_ outlives each tween, a reversal continues from the
 * current place.
 */
#include "engine/tween/tween_preset.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace engine {

void TweenPreset::Restart() {
    playing_.kill();
    progress_ = 0;
    // Shows the start pose at once, even while the delay runs.
    apply(0);
    playTo(1);
}

void TweenPreset::PlayForward() { playTo(1); }

void TweenPreset::PlayBackwards() { playTo(0); }

void TweenPreset::onEnable() {
    if (autoPlay) Restart();
}

// A disabled object holds still; its next enable starts over.
void TweenPreset::onDisable() { playing_.kill(); }

void TweenPreset::playTo(float target) {
    playing_.kill();
    const float start = progress_;
    // Only the remaining share of the duration is used: from 0.75 back to 0 at 0.5 s takes 0.375
    // s.
    const float span = std::abs(target - start);
    if (span <= 0) return;
    playing_ = tweens::custom(*this, duration * span, nullptr, [this, start, target](float t) {
        progress_ = lerp(start, target, t);
        apply(progress_);
    });
    playing_.setDelay(delay);
}

void TweenPreset::apply(float progress) {
    // With yoyo, progress 0.25, 0.5 and 0.75 become 0.5, 1 and 0.5.
    const float along = yoyo ? 1 - std::abs(progress * 2 - 1) : progress;
    const Vec3 value = lerp(from, to, applyEase(ease, along));
    Transform& t = transform();
    switch (kind) {
        case Kind::LocalMove: t.setLocalPosition(value); break;
        case Kind::Scale: t.setLocalScale(value); break;
        case Kind::RotateZ: t.setLocalRotationZ(value.x); break;
    }
}

}  // namespace engine
