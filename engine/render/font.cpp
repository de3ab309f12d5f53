/*
 * Opens TrueType faces through SDL_ttf, measures text with them and turns runs of text into white
 * textures. Measuring, line height and both kinds of rasterizing get their face from at(), which
 * keeps a few pixel sizes open and closes the least recently used one to make room. Those methods
 * are const, yet they change that shared table of sizes. A font with an empty path has no face at
 * all: its metrics come from fixed ratios and it yields no textures.
 */
#include "engine/render/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/console_log.h"
#include "engine/platform/regular_file.h"
#include "engine/render/surface_texture.h"

namespace engine {

namespace {
constexpr float kFixedAdvance = 0.5f;
constexpr float kFixedLine = 1.2f;
constexpr int kMaxPixelSize = 512;

// Starts the library on first need. A failed start is not remembered, so the next load tries
// again.
bool ensureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        ConsoleLog::warning(std::string("Cannot start the font library: ") + TTF_GetError());
        return false;
    }
    return true;
}
}  // namespace

// Counts the bytes that are not continuation bytes (binary 10xxxxxx). For "é", stored as C3 A9, C3
// counts and A9 is skipped, giving 1.
std::size_t utf8Length(std::string_view s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

Font::Font(std::string path, std::string name) : path_(std::move(path)), name_(std::move(name)) {}

Font::~Font() {
    for (auto& [size, open] : sizes_) TTF_CloseFont(open.font);
}

std::shared_ptr<Font> Font::load(const std::string& path) {
    if (!ensureTtf()) return nullptr;
    // The library opens by name and would wait on a FIFO or read a device without end.
    if (std::string whyNot; !platform::isBoundedRegularFile(path, platform::kMaxFontFileBytes, whyNot)) {
        ConsoleLog::warning("Cannot open font " + path + ": " + whyNot);
        return nullptr;
    }
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 16);
    if (!probe) {
        ConsoleLog::warning("Cannot open font " + path + ": " + TTF_GetError());
        return nullptr;
    }
    auto font = std::shared_ptr<Font>(new Font(path, std::filesystem::path(path).stem().string()));
    // The probe becomes the open face for size 16. Its use stamp 0 is below every stamp at() gives
    // out, so it is evicted first unless it gets used.
    font->sizes_[16] = {probe, 0};
    return font;
}

std::shared_ptr<Font> Font::defaultFont() {
    // Runs once per process: the first file that exists and opens wins, and later calls share the
    // result.
    static const std::shared_ptr<Font> font = [] {
        for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                              "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                              "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"})
            if (std::filesystem::exists(p))
                if (auto f = load(p)) return f;
        ConsoleLog::warning("No font file found; text is measured with fixed metrics and not drawn");
        return fixedMetrics();
    }();
    return font;
}

std::shared_ptr<Font> Font::fixedMetrics() {
    // The empty path is what makes hasGlyphs() false.
    static const std::shared_ptr<Font> font(new Font({}, "FixedMetrics"));
    return font;
}

// The returned face belongs to the table, and a later call for another size may close it, so
// callers use it at once and don't store it.
_TTF_Font* Font::at(int pixelSize) const {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto it = sizes_.find(pixelSize);
    if (it != sizes_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.font;
    }
    // Opened before anything is evicted, so a failure leaves the table as it was.
    TTF_Font* f = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!f) return nullptr;
    // Each open size keeps its own face and glyph cache.
    if (sizes_.size() >= kMaxOpenSizes) {
        auto oldest = std::min_element(sizes_.begin(), sizes_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        TTF_CloseFont(oldest->second.font);
        sizes_.erase(oldest);
    }
    sizes_[pixelSize] = {f, ++uses_};
    return f;
}

float Font::measure(std::string_view utf8, float size) const {
    if (utf8.empty() || size <= 0) return 0;
    if (!hasGlyphs()) return static_cast<float>(utf8Length(utf8)) * size * kFixedAdvance;
    // Faces open at whole sizes only; a size such as 0.3 rounds to 0 and is raised to 1.
    int whole = std::max(1, static_cast<int>(std::lround(size)));
    TTF_Font* f = at(whole);
    int w = 0, h = 0;
    // A string_view need not end in a zero byte, which the C call relies on.
    std::string text(utf8);
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0)
        return static_cast<float>(utf8Length(utf8)) * size * kFixedAdvance;
    // Scales back to the requested size: at 15.6 the face is opened at 16, and a width of 80
    // becomes 80 * 15.6 / 16 = 78.
    return static_cast<float>(w) * size / static_cast<float>(whole);
}

float Font::lineHeight(float size) const {
    if (size <= 0) return 0;
    if (!hasGlyphs()) return size * kFixedLine;
    int whole = std::max(1, static_cast<int>(std::lround(size)));
    TTF_Font* f = at(whole);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) * size / static_cast<float>(whole) : size * kFixedLine;
}

TexturePtr Font::rasterize(std::string_view utf8, int pixelSize) const {
    if (!hasGlyphs() || utf8.empty()) return nullptr;
    TTF_Font* f = at(pixelSize);
    if (!f) return nullptr;
    std::string text(utf8);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return nullptr;
    TexturePtr tex = textureFromSurface(glyphs, "text");
    SDL_FreeSurface(glyphs);
    return tex;
}

TexturePtr Font::rasterizeOutline(std::string_view utf8, int pixelSize, int outlinePixels) const {
    if (!hasGlyphs() || utf8.empty() || outlinePixels <= 0) return nullptr;
    TTF_Font* f = at(pixelSize);
    if (!f) return nullptr;
    std::string text(utf8);
    // The open size is shared with plain runs: the outline is set only for this one rendering.
    TTF_SetFontOutline(f, outlinePixels);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    // Reset before the null check, so a failed rendering also leaves the shared face without an
    // outline.
    TTF_SetFontOutline(f, 0);
    if (!glyphs) return nullptr;
    TexturePtr tex = textureFromSurface(glyphs, "text outline");
    SDL_FreeSurface(glyphs);
    return tex;
}

}  // namespace engine
