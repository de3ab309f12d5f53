/*
 * Sets up an SDL renderer without a visible window and hands it to an SdlRenderDevice, which does
 * the drawing. create() fills the object step by step; its handles start out null, so an early
 * return lets the destructor free just what was made. Both kinds then share render() and
 * readPixels(), which work on the renderer's current target.
 */
#include "engine/backend/sdl/offscreen_renderer.h"

#include <cstdlib>

namespace engine {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(Kind kind, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<OffscreenRenderer> r(new OffscreenRenderer(kind, width, height));
    if (kind == Kind::Software) {
        r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!r->surface_) return nullptr;
        r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    } else {
        // Without a display the GPU is reached through SDL's offscreen driver (EGL).
        const bool haveDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
        // The driver is chosen when video starts, so the hint is set before SDL_InitSubSystem and
        // skipped if video is already running.
        if (!SDL_WasInit(SDL_INIT_VIDEO) && !haveDisplay) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
        // Set only after a successful start, so the destructor quits the subsystem exactly when
        // this object started it.
        r->videoStarted_ = true;
        r->window_ = SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        if (!r->window_) return nullptr;
        r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!r->renderer_) return nullptr;
        r->target_ = SDL_CreateTexture(r->renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        // The target stays bound from here on. SdlRenderDevice::render() finds it set and draws
        // straight into it, without a canvas of its own.
        if (!r->target_ || SDL_SetRenderTarget(r->renderer_, r->target_) != 0) return nullptr;
    }
    if (!r->renderer_) return nullptr;
    r->device_ = std::make_unique<SdlRenderDevice>(r->renderer_);
    return r;
}

OffscreenRenderer::~OffscreenRenderer() {
    // The device's destructor destroys its cached textures, so it must run while the renderer is
    // alive. The renderer in turn goes before the window or surface it draws on.
    device_.reset();
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void OffscreenRenderer::render(const RenderFrame& frame) {
    device_->render(frame);
    // Reading a pixel back waits for the GPU to finish the frame.
    std::uint8_t pixel[4];
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
}

std::vector<std::uint8_t> OffscreenRenderer::readPixels() const {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    // A failed read gives an empty vector, which callers can tell from a picture because create()
    // refuses empty sizes.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), width_ * 4) != 0) return {};
    // RGBA32 means byte order R, G, B, A, so alpha is at bytes 3, 7, 11 and so on.
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    return px;
}

}  // namespace engine
