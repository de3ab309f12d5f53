/*
 * Puts a shared grey-scale material on the sprite and feeds it the intensity. awake chooses
 * between the material and the translucent fallback, and usesGrayMaterial_ records the choice, so
 * later intensity changes have no visual effect in the fallback. update picks up direct writes to
 * _intensity, while setIntensity goes straight to apply.
 */
#include "src/visual/vimo_grayscale.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "src/common/logging/vimo_logger.h"

namespace VimoUtils::Visual {

using Common::Logging::VIMOLogger;

void VIMOGrayscale::awake() {
    // An empty ShaderExists counts as a missing shader, because calling an empty std::function
    // would throw.
    if (!GrayScaleMaterial && ShaderExists && ShaderExists(SHADER_NAME))
        GrayScaleMaterial = std::make_shared<engine::Material>(SHADER_NAME);
    _renderer.reset(gameObject().getComponent<engine::SpriteRenderer>());
    if (!_renderer) {
        VIMOLogger::LogWarning("VIMOGrayscale is attached to an object without a SpriteRenderer: " +
                               gameObject().name());
        return;
    }
    if (GrayScaleMaterial) {
        _renderer->setSharedMaterial(GrayScaleMaterial);
        usesGrayMaterial_ = true;
        apply();
        return;
    }
    VIMOLogger::LogWarning("Could not load VIMOGrayScale shader!!!!");
    engine::Color c = _renderer->color();
    c.a = FALLBACK_ALPHA;
    _renderer->setColor(c);
}

void VIMOGrayscale::setIntensity(float intensity) {
    _intensity = intensity;
    apply();
}

void VIMOGrayscale::update() {
    if (_intensity != oldItensity) apply();
}

void VIMOGrayscale::apply() {
    // Recorded even when nothing can be drawn, so update does not call apply again each frame for
    // the same value. The clamp below affects only the material: Intensity() still returns the
    // value as it was set.
    oldItensity = _intensity;
    // Each sprite sets the amount on its own copy of the shared material, so sprites grey independently.
    if (usesGrayMaterial_ && _renderer)
        _renderer->material().setFloat(engine::material_params::kGreyscaleAmount, std::clamp(_intensity, 0.f, 1.f));
}

}  // namespace VimoUtils::Visual
