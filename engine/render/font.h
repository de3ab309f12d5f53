#pragma once
// A TrueType font (SDL_ttf) at any pixel size, or deterministic fixed metrics when no font file
// is available (tests, missing fonts): every character is 0.5 em wide and lines are 1.2 em.
// A few pixel sizes stay open at a time (text that grows or shrinks passes through many).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

struct _TTF_Font;

namespace engine {

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Null (and a console warning) when the file cannot be opened.
    static std::shared_ptr<Font> load(const std::string& path);
    // DejaVu Sans, else Liberation Sans, else fixed metrics.
    static std::shared_ptr<Font> defaultFont();
    static std::shared_ptr<Font> fixedMetrics();

    const std::string& name() const { return name_; }
    bool hasGlyphs() const { return !path_.empty(); }
    // Advance width of a UTF-8 text at a pixel size.
    float measure(std::string_view utf8, float size) const;
    float lineHeight(float size) const;
    // White glyphs with coverage in alpha; null for fixed metrics or an empty text.
    TexturePtr rasterize(std::string_view utf8, int pixelSize) const;
    // The same glyphs grown by `outlinePixels` on every side (the texture is that much larger each way).
    TexturePtr rasterizeOutline(std::string_view utf8, int pixelSize, int outlinePixels) const;
    // How many pixel sizes are open now.
    std::size_t openSizes() const { return sizes_.size(); }
    static constexpr std::size_t kMaxOpenSizes = 8;

private:
    explicit Font(std::string path, std::string name);
    _TTF_Font* at(int pixelSize) const;

    std::string path_;
    std::string name_;
    struct OpenSize {
        _TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };
    mutable std::map<int, OpenSize> sizes_;
    mutable std::uint64_t uses_ = 0;
};

using FontPtr = std::shared_ptr<Font>;

// Number of code points in a UTF-8 text.
std::size_t utf8Length(std::string_view utf8);

}  // namespace engine
