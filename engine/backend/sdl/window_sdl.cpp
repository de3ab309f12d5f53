#include "engine/backend/sdl/window_sdl.h"

#include <algorithm>
#include <stdexcept>

#include "engine/backend/sdl/window_manager_probe.h"

namespace engine {

SdlWindow::SdlWindow(const SdlWindowOptions& o) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("Cannot start the video system: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Closing the window comes as a window event the app may hold back; SDL_QUIT stays for signals.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (o.softwareRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window_ =
        SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!window_) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("Cannot open the window: " + why);
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!o.softwareRenderer) renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("Cannot create the renderer: " + why);
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !software_;
    }
    // After creation, so that the way without a window manager is taken here too.
    if (o.fullScreen) setFullScreen(true);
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

bool SdlWindow::fullScreen() const {
    return coversDisplay_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

// The desktop full-screen request goes to the window manager; without one SDL reports the display's
// size while the window keeps its own, and the picture laid out for the display is cut.
void SdlWindow::setFullScreen(bool on) {
    if (on == fullScreen()) return;
    if (!on && coversDisplay_) {
        coversDisplay_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        return;
    }
    SDL_Rect display;
    if (on && !windowManagerRuns(window_) &&
        SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) == 0) {
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        coversDisplay_ = true;
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
        return;
    }
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// A window larger than its display would show part of the picture laid out for it (a dialog in its
// middle half off the screen): it keeps to the display's usable area, frame included, centred.
void SdlWindow::setSize(int width, int height) {
    if (coversDisplay_) return;  // the display's size while full screen
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) == 0) {
        int top = 0, left = 0, bottom = 0, right = 0;
        SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
        width = std::min(width, usable.w - left - right);
        height = std::min(height, usable.h - top - bottom);
    }
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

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
