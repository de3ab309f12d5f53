#pragma once
// The application window and its SDL renderer (accelerated with vsync when available, else software).
#include <SDL.h>

#include <string>

#include "engine/core/math.h"

namespace engine {

struct SdlWindowOptions {
    std::string title = "vimo";
    int width = 1280, height = 720;
    bool fullScreen = false;  // desktop full screen
    bool resizable = true;
    bool vsync = true;
    // SDL's own CPU renderer instead of the GPU one (no GL driver loaded: small and quick to start,
    // and cheaper than a software GL under a virtual X server).
    bool softwareRenderer = false;
};

class SdlWindow {
public:
    // Throws std::runtime_error when no window can be opened.
    explicit SdlWindow(const SdlWindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool vsync() const { return vsync_; }
    // SDL's CPU renderer: it draws into the window's own surface, which keeps its pixels.
    bool software() const { return software_; }
    int refreshRate() const;
    Vec2 windowSize() const;  // SDL window coordinates
    Vec2 pixelSize() const;   // drawable pixels
    bool fullScreen() const;
    // Desktop full screen; where no window manager would carry that out (a bare X server), a
    // borderless window over the whole display instead.
    void setFullScreen(bool on);
    // Windowed size, at most the display's usable area.
    void setSize(int width, int height);
    // The desktop's keyboard shortcuts (Alt+Tab) go to the window, as far as the desktop allows.
    void setKeyboardGrab(bool on);
    // No screen saver or display sleep while on.
    void setKeepAwake(bool on);
    // The display's usable area inside the window, in pixels from the bottom left.
    Rect safeArea() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false, software_ = false;
    bool coversDisplay_ = false;  // full screen without a window manager
    int windowedWidth_ = 0, windowedHeight_ = 0;
};

}  // namespace engine
