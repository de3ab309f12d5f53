/*
 * Keeps the rasterised picture of a piece of text until set() brings different input; texture()
 * then makes it again on demand.
 */
#include "engine/render/text_run.h"

namespace engine {

void TextRun::set(const FontPtr& font, const std::string& text, int pixelSize) {
    if (font == font_ && text == text_ && pixelSize == pixelSize_) return;
    font_ = font;
    text_ = text;
    pixelSize_ = pixelSize;
    texture_.reset();
    rasterised_ = false;
}

const Texture* TextRun::texture() const {
    if (!rasterised_ && font_) {
        texture_ = font_->rasterize(text_, pixelSize_);
        // Marked whatever rasterize() returned, so the call is not repeated for unchanged input.
        rasterised_ = true;
    }
    return texture_.get();
}

}  // namespace engine
