#pragma once
// One line piece of text in one style, rasterised when a device first needs its pixels and kept
// until its text, font or pixel size changes.
#include <string>

#include "engine/render/font.h"

namespace engine {

class TextRun {
public:
    void set(const FontPtr& font, const std::string& text, int pixelSize);
    const std::string& text() const { return text_; }
    int pixelSize() const { return pixelSize_; }
    const Texture* texture() const;

private:
    FontPtr font_;
    std::string text_;
    int pixelSize_ = 0;
    mutable TexturePtr texture_;
    mutable bool rasterised_ = false;
};

}  // namespace engine
