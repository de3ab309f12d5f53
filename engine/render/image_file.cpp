/*
 * Decodes picture files into textures and writes RGBA pixels out as PNG, using SDL_image for both.
 * Each direction passes through a temporary SDL surface that is freed before returning.
 */
#include "engine/render/image_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/console_log.h"
#include "engine/platform/regular_file.h"
#include "engine/render/surface_texture.h"
#include "engine/render/texture.h"

namespace engine {

std::shared_ptr<Texture> loadImageFile(const std::string& path) {
    std::string whyNot;
    const auto bytes = platform::readRegularFile(path, whyNot, platform::kMaxPictureFileBytes);
    if (!bytes) {
        ConsoleLog::warning("Cannot load picture " + path + ": " + whyNot);
        return nullptr;
    }
    // The stream reads straight from `bytes`, which must outlive the decoding. The final 1 makes
    // the loader close the stream, on failure too.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (!loaded) {
        ConsoleLog::warning("Cannot load picture " + path + ": " + IMG_GetError());
        return nullptr;
    }
    auto slash = path.find_last_of('/');
    // The texture is named after the file alone: "ui/star.png" gives "star.png".
    TexturePtr tex = textureFromSurface(loaded, slash == std::string::npos ? path : path.substr(slash + 1));
    SDL_FreeSurface(loaded);
    if (!tex) ConsoleLog::warning("Cannot convert picture " + path + ": " + SDL_GetError());
    return tex;
}

bool savePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // A 2x3 picture needs 24 bytes; extra bytes are ignored. Widening before multiplying keeps
    // large sizes from overflowing int.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return false;
    // The surface borrows the caller's pixels, so freeing it leaves them alone. Rows must be
    // packed, width * 4 bytes apart.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        ConsoleLog::warning(std::string("Cannot wrap pixels for ") + path + ": " + SDL_GetError());
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) ConsoleLog::warning("Cannot write " + path + ": " + IMG_GetError());
    return rc == 0;
}

}  // namespace engine
