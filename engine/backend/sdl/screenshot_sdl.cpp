/*
 * Copies a renderer's back buffer into memory and passes it to the PNG writer. A frame without a
 * window is first drawn by a software renderer that lives only for the call, then takes the same
 * path. Failures before the write are logged here; the writer's own result is passed on.
 */
#include "engine/backend/sdl/screenshot_sdl.h"

#include <vector>

#include "engine/backend/sdl/offscreen_renderer.h"
#include "engine/core/console_log.h"
#include "engine/render/draw_command.h"
#include "engine/render/image_file.h"

namespace engine {

bool saveRendererPng(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        ConsoleLog::warning("Screenshot: no renderer output");
        return false;
    }
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // The pitch of w * 4 leaves no padding between rows, and RGBA32 means that byte order on every
    // platform, so alpha is at offsets 3, 7, 11.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) != 0) {
        ConsoleLog::warning(std::string("Screenshot: cannot read pixels: ") + SDL_GetError());
        return false;
    }
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;  // the window is opaque
    return savePng(path, w, h, px);
}

bool renderFramePng(const RenderFrame& frame, const std::string& path) {
    auto offscreen = OffscreenRenderer::create(OffscreenRenderer::Kind::Software, frame.width, frame.height);
    if (!offscreen) {
        ConsoleLog::warning(std::string("Screenshot: no software renderer: ") + SDL_GetError());
        return false;
    }
    offscreen->render(frame);
    return saveRendererPng(offscreen->renderer(), path);
}

}  // namespace engine
