/*
 * Each update advances a phase that wraps at 1 and writes the resulting grey to the object's
 * sprite, keeping its alpha.
 */
#include "src/games/game_menu/shiny_reflect.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

void ShinyReflect::update() {
    phase_ = std::fmod(phase_ + static_cast<float>(world().time().deltaTime) / period, 1.0f);
    // With strength 0.18, phase 0 gives 0.82 and phase 0.5 gives 1.
    const float light = 1.0f - strength * 0.5f * (1.0f + std::cos(2 * std::numbers::pi_v<float> * phase_));
    if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>()) {
        engine::Color c = sprite->color();
        sprite->setColor({light, light, light, c.a});
    }
}
