/*
 * Converts a surface to RGBA bytes and packs them into a texture; the caller's surface is not
 * freed, only the converted one.
 */
#include "engine/render/surface_texture.h"

#include <SDL.h>

#include <cstring>

namespace engine {

TexturePtr textureFromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    const auto w = static_cast<std::size_t>(rgba->w), h = static_cast<std::size_t>(rgba->h);
    std::vector<std::uint8_t> px(w * h * 4);
    SDL_LockSurface(rgba);
    // Copies row by row because a surface row may be padded, so its pitch can exceed w * 4.
    for (std::size_t y = 0; y < h; ++y)
        std::memcpy(&px[y * w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    w * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return Texture::fromPixels(static_cast<int>(w), static_cast<int>(h), std::move(px), std::move(name));
}

}  // namespace engine
