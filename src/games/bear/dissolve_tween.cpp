/*
 * Blends an effect's amount with a custom tween bound to the effect itself, which lets the next
 * call's kill find it.
 */
#include "src/games/bear/dissolve_tween.h"

#include <memory>

#include "engine/tween/tweens.h"
#include "src/visual/dissolve_effect.h"

engine::TweenHandle dissolveTo(VimoUtils::Visual::DissolveEffect& effect, float to, float duration, float delay) {
    engine::tweens::kill(effect);
    // Shared by both callbacks; from 0.5 to 1, e = 0.5 sets 0.75.
    auto from = std::make_shared<float>(effect.amount());
    VimoUtils::Visual::DissolveEffect* fx = &effect;
    engine::TweenHandle tween = engine::tweens::custom(
        effect, duration, [=] { *from = fx->amount(); }, [=](float e) { fx->setAmount(*from + (to - *from) * e); });
    tween.setDelay(delay);
    return tween;
}
