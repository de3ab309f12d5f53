/*
 * Stores the clamped amount and writes it to the renderers' materials. The renderers are looked up
 * on each call, so a child added later gets the amount at the next call.
 */
#include "src/visual/dissolve_effect.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace VimoUtils::Visual {

void DissolveEffect::setAmount(float amount) {
    amount_ = std::clamp(amount, 0.f, 1.f);
    for (engine::Renderer* renderer : gameObject().getComponentsInChildren<engine::Renderer>(true))
        renderer->material().setFloat(engine::material_params::kDissolveAmount, amount_);
}

}  // namespace VimoUtils::Visual
