#pragma once
// Draws a sprite at its object's transform, tinted by a colour with alpha, optionally mirrored.
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/tintable.h"

namespace engine {

class SpriteRenderer : public Renderer, public Tintable {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool f) { flipY_ = f; }

    // Axis-aligned world bounds of the drawn sprite (empty without a sprite).
    Rect worldBounds() const;

    void emit(std::vector<DrawCommand>& out, const Camera& camera, int pass) override;

private:
    SpritePtr sprite_;
    Color color_;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
