/*
 * Answers lookups of a material's named floats and condenses the known effect parameters into an
 * EffectParams with limited ranges.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <array>

namespace engine {

// An exact, case-sensitive match; the constructor itself accepts other names as well.
bool Material::shaderExists(const std::string& name) {
    static const std::array<const char*, 5> known = {"Sprites/Default", "Sprites/VIMOGrayScale", "Sprites/Dissolve",
                                                     "Sprites/Shine", "UI/Default"};
    return std::any_of(known.begin(), known.end(), [&](const char* k) { return name == k; });
}

float Material::getFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

EffectParams Material::effects() const {
    namespace p = material_params;
    EffectParams e;
    e.dissolve = std::clamp(getFloat(p::kDissolveAmount, 0), 0.f, 1.f);
    e.greyscale = std::clamp(getFloat(p::kGreyscaleAmount, 0), 0.f, 1.f);
    e.opacity = std::clamp(getFloat(p::kOpacity, 1), 0.f, 1.f);
    // Not clamped, since a negative location means no shine.
    e.shineLocation = getFloat(p::kShineLocation, -1);
    // The lower bound keeps the band from shrinking to nothing: a width of 0 becomes 0.01.
    e.shineWidth = std::clamp(getFloat(p::kShineWidth, 0.15f), 0.01f, 1.f);
    return e;
}

}  // namespace engine
