/*
 * Owns the SDL video subsystem reference, the window and its renderer, acquired in that order and
 * released in reverse. The constructor either ends with both window and renderer or undoes what it
 * did and throws. The other methods query SDL afresh or pass a setting on to it, so only the
 * renderer's software and vsync traits are remembered.
 */
#include "engine/backend/sdl/window_sdl.h"

#include <stdexcept>

namespace engine {

SdlWindow::SdlWindow(const SdlWindowOptions& o) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("Cannot start the video system: ") + SDL_GetError());
    // The hints come before the window and renderer, because SDL consults several of them only at
    // creation. The value "1" asks for linear texture filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Closing the window comes as a window event the app may hold back; SDL_QUIT stays for signals.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Keeps SDL from backing the window surface with a GPU renderer, which would load the graphics
    // driver after all.
    if (o.softwareRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ =
        SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!window_) {
        // The message is copied before the cleanup calls, which may overwrite SDL's error text.
        // Cleanup is by hand because a destructor does not run for an object whose constructor
        // throws.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("Cannot open the window: " + why);
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!o.softwareRenderer) renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    // Reached with no renderer either because software was requested or because the accelerated
    // one could not be created.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("Cannot create the renderer: " + why);
    }
    SDL_RendererInfo info;
    // Records what SDL delivered, not what was asked for. A software renderer is never reported as
    // vsynced; if the query fails, both flags stay false.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !software_;
    }
}

SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlWindow::refreshRate() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_);
    // SDL reports a rate of 0 when it is unknown; that and failed queries fall back to 60, so
    // callers can divide by the result.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

Vec2 SdlWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::pixelSize() const {
    int w = 0, h = 0;
    // On high-DPI displays the output is larger than the window size, which serves only as the
    // fallback.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

bool SdlWindow::fullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

// Desktop full screen covers the screen without switching the display's video mode.
void SdlWindow::setFullScreen(bool on) { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

void SdlWindow::setSize(int width, int height) { SDL_SetWindowSize(window_, width, height); }

void SdlWindow::setKeyboardGrab(bool on) {
    // With the keyboard grabbed, a full-screen window also keeps Alt+Tab where the desktop lets it.
    SDL_SetHint(SDL_HINT_GRAB_KEYBOARD, on ? "1" : "0");
    // Set before the grab, so both hints are in place when it takes effect.
    SDL_SetHint(SDL_HINT_ALLOW_ALT_TAB_WHILE_GRABBED, on ? "0" : "1");
    SDL_SetWindowKeyboardGrab(window_, on ? SDL_TRUE : SDL_FALSE);
}

void SdlWindow::setKeepAwake(bool on) {
    if (on) SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

Rect SdlWindow::safeArea() const {
    Vec2 px = pixelSize();
    return {0, 0, px.x, px.y};  // desktop windows have no cut-outs
}

}  // namespace engine
