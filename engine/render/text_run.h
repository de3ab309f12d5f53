#pragma once
// One line piece of text in one style, rasterised when a device first needs its pixels and kept
// until its text, font or pixel size changes.
#include <string>

#include "engine/render/font.h"

namespace engine {

class TextRun {
public:
    void set(const FontPtr& font, const std::string& text, int pixelSize, int outlinePixels = 0);
    const std::string& text() const { return text_; }
    int pixelSize() const { return pixelSize_; }
    int outlinePixels() const { return outlinePixels_; }
    const Texture* texture() const;
    // The glyphs grown by outlinePixels() on every side; null without an outline.
    const Texture* outlineTexture() const;

private:
    FontPtr font_;
    std::string text_;
    int pixelSize_ = 0;
    int outlinePixels_ = 0;
    mutable TexturePtr texture_, outline_;
    mutable bool rasterised_ = false, outlineRasterised_ = false;
};

}  // namespace engine
