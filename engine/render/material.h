#pragma once
// A shader by name with named float parameters. The back-ends understand the effect parameters
// below whatever the shader; other names are kept for the content's own use.
#include <map>
#include <memory>
#include <string>

namespace engine {

namespace material_params {
inline constexpr const char* kDissolveAmount = "_DissolveAmount";  // 0 intact .. 1 gone
inline constexpr const char* kGreyscaleAmount = "_EffectAmount";   // 0 colour .. 1 grey
inline constexpr const char* kOpacity = "_Opacity";                // multiplies alpha, 1 by default
inline constexpr const char* kShineLocation = "_ShineLocation";    // 0..1 across the sprite; off below 0
inline constexpr const char* kShineWidth = "_ShineWidth";          // fraction of the sprite, default 0.15
}  // namespace material_params

// What the back-ends apply to a sprite's pixels, with neutral defaults.
struct EffectParams {
    float dissolve = 0;
    float greyscale = 0;
    float opacity = 1;
    float shineLocation = -1;
    float shineWidth = 0.15f;
    bool neutral() const { return dissolve <= 0 && greyscale <= 0 && opacity >= 1 && shineLocation < 0; }
    bool operator==(const EffectParams&) const = default;
};

class Material {
public:
    explicit Material(std::string shaderName = "Sprites/Default") : shader_(std::move(shaderName)) {}

    // Shaders the engine offers (the default sprite shader and its effect variants).
    static bool shaderExists(const std::string& shaderName);

    const std::string& shaderName() const { return shader_; }
    void setFloat(const std::string& name, float value) { floats_[name] = value; }
    float getFloat(const std::string& name, float fallback = 0) const;
    bool hasFloat(const std::string& name) const { return floats_.count(name) != 0; }
    const std::map<std::string, float>& floats() const { return floats_; }
    EffectParams effects() const;

private:
    std::string shader_;
    std::map<std::string, float> floats_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
