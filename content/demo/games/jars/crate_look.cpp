/*
 * Repaints a crate when its disabled flag no longer matches the look last shown: greyscale and
 * opacity go to the materials of the renderers found under the crate's object.
 */
#include "content/demo/games/jars/crate_look.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "src/games/jars/clickable_crate.h"

namespace demo::games::jars {

namespace {
constexpr float kDisabledOpacity = 0.55f;
}

void CrateLook::lateUpdate() {
    const ClickableCrate* crate = gameObject().getComponent<ClickableCrate>();
    // The shown flag starts false, so a crate that was never disabled keeps its materials
    // untouched.
    if (crate && crate->isDisabled != shownDisabled_) show(crate->isDisabled);
}

void CrateLook::show(bool disabled) {
    shownDisabled_ = disabled;
    for (engine::Renderer* renderer : gameObject().getComponentsInChildren<engine::Renderer>(true)) {
        renderer->material().setFloat(engine::material_params::kGreyscaleAmount, disabled ? 1.f : 0.f);
        renderer->material().setFloat(engine::material_params::kOpacity, disabled ? kDisabledOpacity : 1.f);
    }
}

}  // namespace demo::games::jars
