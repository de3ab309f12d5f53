/*
 * Emits one quad per image, textured when there is a sprite with a texture and plain otherwise.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine::ui {

Vec2 Image::nativeSize() const { return sprite_ ? Vec2{sprite_->region().width, sprite_->region().height} : Vec2{}; }

void Image::emitUi(std::vector<DrawCommand>& out, const UiDrawContext& ctx) {
    Rect local = rectTransform().rect();
    const Texture* tex = nullptr;
    Rect region;
    if (sprite_ && sprite_->texture()) {
        tex = sprite_->texture().get();
        Rect r = sprite_->region();
        // Flips the region vertically: in a texture 256 high, a region at y 0 with height 64
        // starts at 192.
        region = {r.x, static_cast<float>(tex->height()) - r.y - r.height, r.width, r.height};
        if (preserveAspect_ && r.width > 0 && r.height > 0) {
            // The smaller ratio fits both sides: a 100x50 sprite in 200x200 gets 2, becoming
            // 200x100, centred with 50 above and below.
            float s = std::min(local.width / r.width, local.height / r.height);
            Rect fitted{0, 0, r.width * s, r.height * s};
            fitted.x = local.x + (local.width - fitted.width) / 2;
            fitted.y = local.y + (local.height - fitted.height) / 2;
            local = fitted;
        }
    }
    std::size_t before = out.size();
    emitQuad(out, ctx, tex, region, local, drawColor());
    if (out.size() > before) out.back().effects = effects_;
}

}  // namespace engine::ui
