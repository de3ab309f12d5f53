#pragma once
// A picture cut from a texture: the region in texture pixels (origin at the texture's bottom
// left), the pivot as a fraction of the region, and how many pixels make one world unit.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite {
public:
    Sprite(TexturePtr texture, Rect region, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.f,
           std::string name = {});
    static std::shared_ptr<Sprite> create(TexturePtr texture, Rect region, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.f, std::string name = {});
    // The whole texture, pivot in the middle.
    static std::shared_ptr<Sprite> whole(TexturePtr texture, float pixelsPerUnit = 100.f);

    const std::string& name() const { return name_; }
    const TexturePtr& texture() const { return texture_; }
    Rect region() const { return region_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units, and the local rectangle around the pivot.
    Vec2 worldSize() const { return {region_.width / pixelsPerUnit_, region_.height / pixelsPerUnit_}; }
    Rect localBounds() const;

private:
    TexturePtr texture_;
    Rect region_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    std::string name_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
