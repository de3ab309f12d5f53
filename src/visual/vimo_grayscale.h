#pragma once
// Greys out the sprite of its object through the shared grey-scale material; 0 shows the sprite in
// colour, 1 fully grey. Without the shader the sprite is only made translucent.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/material.h"

namespace engine {
class SpriteRenderer;
}

namespace VimoUtils::Visual {

class VIMOGrayscale : public engine::Component {
public:
    static constexpr const char* SHADER_NAME = "Sprites/VIMOGrayScale";
    static constexpr float FALLBACK_ALPHA = 0.75f;

    // Created from the shader by the first instance, shared by all.
    static inline engine::MaterialPtr GrayScaleMaterial;
    // Where shaders are looked up; replaceable so the missing-shader road can be exercised.
    static inline std::function<bool(const std::string&)> ShaderExists = &engine::Material::shaderExists;

    float Intensity() const { return _intensity; }
    // Stores and applies at once.
    void setIntensity(float intensity);
    void SetGrayScale() { setIntensity(1); }
    void SetColored() { setIntensity(0); }
    void SetEffectIntensity(float intensity) { setIntensity(intensity); }

    // Set directly, it is applied in the next frame.
    float _intensity = 1;

    void remapReferences(const engine::ReferenceMap& map) override { map.remap(_renderer); }

protected:
    void awake() override;
    void update() override;

private:
    void apply();

    float oldItensity = 1;
    engine::Ref<engine::SpriteRenderer> _renderer;
    bool usesGrayMaterial_ = false;
};

}  // namespace VimoUtils::Visual
