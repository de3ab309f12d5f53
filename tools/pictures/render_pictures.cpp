// Renders the colour pictures a picture catalogue names from a colour font into PNG files.
// usage: render_pictures FONT CATALOGUE.json OUTPUT_DIR HEIGHT
// Every entry of the catalogue's "icons" and "pictures" arrays becomes OUTPUT_DIR/<name>.png,
// HEIGHT pixels high (the font's bitmaps are scaled with filtering). Exits non-zero, naming the
// entry, when a picture cannot be made, so the build stops instead of shipping a blank.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The size the colour font carries its bitmaps at (136x128 pixels per picture).
constexpr int kPointSize = 109;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Entry {
    std::string name;
    std::vector<char32_t> codepoints;
};

// The name becomes part of an output path, so a slash or a dot is refused, as in "../x", and so
// are capitals and spaces.
bool safeFileName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
    return true;
}

// Reads the whole catalogue before main renders anything, so a bad entry stops the run before the
// first picture is written. Both arrays must exist, since at() throws on a missing key, as parse()
// does on malformed JSON; main catches and reports these.
std::vector<Entry> readEntries(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    const nlohmann::json catalogue = nlohmann::json::parse(in);
    std::vector<Entry> entries;
    for (const char* list : {"icons", "pictures"}) {
        for (const auto& item : catalogue.at(list)) {
            Entry entry{item.at("name").get<std::string>(), {}};
            if (!safeFileName(entry.name)) throw std::runtime_error("unusable picture name '" + entry.name + "'");
            // Code points are hexadecimal text without a prefix such as "U+": "1F600" becomes
            // 0x1F600. stoul throws when the text does not start with a number.
            for (const auto& hex : item.at("codepoints"))
                entry.codepoints.push_back(static_cast<char32_t>(std::stoul(hex.get<std::string>(), nullptr, 16)));
            if (entry.codepoints.empty()) throw std::runtime_error(entry.name + ": no code points");
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

// Encodes each code point in one to four bytes: the lead byte carries the length and the top bits,
// and each following byte carries six more. U+200D becomes E2 80 8D, and U+1F600 becomes F0 9F 98
// 80.
std::string utf8(const std::vector<char32_t>& codepoints) {
    std::string out;
    for (char32_t c : codepoints) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Checks every code point before drawing, because a missing glyph could otherwise come out as the
// font's placeholder box without an error. Returns a surface the caller owns, in RGBA32.
SurfacePtr renderEntry(TTF_Font* font, const Entry& entry) {
    for (char32_t c : entry.codepoints) {
        // Joiners and variation selectors have no picture of their own.
        if (c == 0x200D || c == 0xFE0F || TTF_GlyphIsProvided32(font, c)) continue;
        char hex[16];
        std::snprintf(hex, sizeof hex, "%04lX", static_cast<unsigned long>(c));
        throw std::runtime_error(entry.name + ": the font has no picture for U+" + hex);
    }
    const SDL_Color white{255, 255, 255, 255};
    // Several code points go in as one string, so that a joined sequence can be drawn as one
    // picture; a single one needs no encoding.
    SDL_Surface* glyph = entry.codepoints.size() == 1
                             ? TTF_RenderGlyph32_Blended(font, entry.codepoints[0], white)
                             : TTF_RenderUTF8_Blended(font, utf8(entry.codepoints).c_str(), white);
    if (!glyph) throw std::runtime_error(entry.name + ": " + TTF_GetError());
    // Owned from here on, so the surface is freed even if the conversion below fails and throws.
    SurfacePtr rendered(glyph, SDL_FreeSurface);
    // scaledToHeight creates its target in this same format, which SDL_SoftStretchLinear needs in
    // order to work on the pair.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(entry.name + ": " + SDL_GetError());
    return rgba;
}

// Takes over the picture and hands the same surface back when the height already fits.
SurfacePtr scaledToHeight(SurfacePtr picture, int height) {
    if (picture->h == height) return picture;
    // Adding half the divisor rounds the width to the nearest pixel. For 136x128 at height 60 this
    // is (8160 + 64) / 128 = 64, where plain division would give 63.
    const int width = (picture->w * height + picture->h / 2) / picture->h;
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!scaled || SDL_SoftStretchLinear(picture.get(), nullptr, scaled.get(), nullptr) != 0)
        throw std::runtime_error(std::string("scaling failed: ") + SDL_GetError());
    return scaled;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s FONT CATALOGUE.json OUTPUT_DIR HEIGHT\n", argv[0]);
        return 2;
    }
    const std::filesystem::path fontFile = argv[1], catalogue = argv[2], outDir = argv[3];
    const int height = std::atoi(argv[4]);
    // atoi returns 0 for text that is not a number, so this also catches "abc". Wrong arguments
    // exit with 2, failures during the work with 1.
    if (height <= 0) {
        std::fprintf(stderr, "render_pictures: bad height '%s'\n", argv[4]);
        return 2;
    }
    // No SDL subsystem is requested, since surfaces are drawn in memory without a window.
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "render_pictures: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    // A null font is reported inside the try block, so it takes the same path through the cleanup
    // as other errors.
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), kPointSize);
    try {
        if (!font)
            throw std::runtime_error("cannot open the picture font " + fontFile.string() + ": " + TTF_GetError());
        std::filesystem::create_directories(outDir);
        for (const Entry& entry : readEntries(catalogue)) {
            SurfacePtr picture = scaledToHeight(renderEntry(font, entry), height);
            // Written beside and renamed, so an interrupted run leaves no half picture.
            const std::filesystem::path target = outDir / (entry.name + ".png");
            // In the same directory as the target, so the rename stays within one file system and
            // replaces an older picture in one step.
            const std::filesystem::path partial = outDir / (entry.name + ".png.part");
            if (IMG_SavePNG(picture.get(), partial.c_str()) != 0)
                throw std::runtime_error(entry.name + ": " + IMG_GetError());
            std::filesystem::rename(partial, target);
        }
    } catch (const std::exception& error) {
        // The first failure ends the loop; pictures already renamed stay in the output directory.
        std::fprintf(stderr, "render_pictures: %s\n", error.what());
        status = 1;
    }
    // The font must be closed before TTF_Quit shuts the library down. The surfaces are already
    // freed, as they live inside the loop.
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return status;
}
