#pragma once
// A sprite (or a plain colour) stretched over the element's rectangle.
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class Image : public Graphic {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr s) { sprite_ = std::move(s); }
    // Fits the sprite inside the rectangle keeping its proportions.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool p) { preserveAspect_ = p; }
    // Effect parameters (grey-scale, dissolve, shine) like sprite materials.
    EffectParams& effects() { return effects_; }
    // The sprite's size in pixels (zero without one): the image's preferred size.
    Vec2 nativeSize() const;

    void emitUi(std::vector<DrawCommand>& out, const UiDrawContext& ctx) override;

private:
    SpritePtr sprite_;
    bool preserveAspect_ = false;
    EffectParams effects_;
};

}  // namespace engine::ui
