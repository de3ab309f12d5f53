/*
 * Holds one piece of text and makes its textures on demand: set() records the inputs and drops the
 * old textures, and the getters rasterise on the first request after that.
 */
#include "engine/render/text_run.h"

namespace engine {

void TextRun::set(const FontPtr& font, const std::string& text, int pixelSize, int outlinePixels) {
    if (font == font_ && text == text_ && pixelSize == pixelSize_ && outlinePixels == outlinePixels_) return;
    font_ = font;
    text_ = text;
    pixelSize_ = pixelSize;
    outlinePixels_ = outlinePixels;
    texture_.reset();
    outline_.reset();
    rasterised_ = outlineRasterised_ = false;
}

const Texture* TextRun::texture() const {
    if (!rasterised_ && font_) {
        texture_ = font_->rasterize(text_, pixelSize_);
        // The flag marks the work as done, so even a null result is not rasterised again on each
        // call.
        rasterised_ = true;
    }
    return texture_.get();
}

const Texture* TextRun::outlineTexture() const {
    if (!outlineRasterised_ && font_ && outlinePixels_ > 0) {
        outline_ = font_->rasterizeOutline(text_, pixelSize_, outlinePixels_);
        outlineRasterised_ = true;
    }
    return outline_.get();
}

}  // namespace engine
