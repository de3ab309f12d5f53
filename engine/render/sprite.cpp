/*
 * Builds sprites and works out their rectangle in world units around the pivot.
 */
#include "engine/render/sprite.h"

#include <algorithm>

namespace engine {

// A scale of zero or less becomes 100, so worldSize never divides by zero.
Sprite::Sprite(TexturePtr texture, Rect region, Vec2 pivot, float pixelsPerUnit, std::string name)
    : texture_(std::move(texture)),
      region_(region),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.f),
      name_(std::move(name)) {
    if (name_.empty() && texture_) name_ = texture_->name();
}

std::shared_ptr<Sprite> Sprite::create(TexturePtr texture, Rect region, Vec2 pivot, float pixelsPerUnit,
                                       std::string name) {
    return std::make_shared<Sprite>(std::move(texture), region, pivot, pixelsPerUnit, std::move(name));
}

std::shared_ptr<Sprite> Sprite::whole(TexturePtr texture, float pixelsPerUnit) {
    // The size is read before the texture is moved away below.
    Rect r{0, 0, texture ? static_cast<float>(texture->width()) : 0.f,
           texture ? static_cast<float>(texture->height()) : 0.f};
    return create(std::move(texture), r, {0.5f, 0.5f}, pixelsPerUnit);
}

Rect Sprite::localBounds() const {
    // A 200 by 100 region at 100 pixels per unit with a centred pivot gives (-1, -0.5, 2, 1).
    Vec2 s = worldSize();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

}  // namespace engine
