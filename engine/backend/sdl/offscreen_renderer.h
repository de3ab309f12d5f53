#pragma once
// Draws engine frames without a visible window and reads the pixels back: SDL's CPU renderer on a
// memory surface, or the GPU renderer drawing into a target texture of a hidden window (SDL's
// offscreen video driver when no display is running). For screenshots of headless worlds, tests
// and benchmarks.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/backend/sdl/renderer_sdl.h"

namespace engine {

struct RenderFrame;

class OffscreenRenderer {
public:
    enum class Kind { Software, Accelerated };

    // Null (SDL's error left in SDL_GetError) when this kind cannot be made here.
    static std::unique_ptr<OffscreenRenderer> create(Kind kind, int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Draws the frame (unless it equals the last one) and waits until the pixels are finished.
    void render(const RenderFrame& frame);
    // RGBA, rows from the top, alpha forced opaque as on a window.
    std::vector<std::uint8_t> readPixels() const;
    int width() const { return width_; }
    int height() const { return height_; }
    Kind kind() const { return kind_; }
    SdlRenderDevice& device() { return *device_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    OffscreenRenderer(Kind kind, int width, int height) : kind_(kind), width_(width), height_(height) {}

    Kind kind_;
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    bool videoStarted_ = false;
    std::unique_ptr<SdlRenderDevice> device_;
};

}  // namespace engine
