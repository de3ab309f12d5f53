#pragma once
// The display as the app sees it: size in pixels, resolution and full-screen requests, safe area.
// A world service; the window back-end reports real values, headless worlds keep 1280x720.
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

class World;

struct Resolution {
    int width = 0, height = 0;
    int refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

class Screen {
public:
    explicit Screen(World&) {}
    static Screen& of(World& world);

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool fullScreen() const { return fullScreen_; }
    Resolution currentResolution() const { return {width_, height_, refreshRate_}; }
    // The part of the screen not covered by notches and system bars, in pixels (origin bottom left).
    Rect safeArea() const;
    float dpi() const { return dpi_; }

    // Requests; the window applies them (headless: at once).
    void setResolution(int width, int height, bool fullScreen);
    void setFullScreen(bool fullScreen) { setResolution(width_, height_, fullScreen); }

    // Raised when the size, full-screen flag or safe area changed.
    Event<> changed;
    // The window back-end listens here; without a listener requests apply at once.
    Event<int, int, bool> resolutionRequested;

    // --- back-end side
    void reportSize(int width, int height, bool fullScreen, int refreshRate = 60);
    void reportSafeArea(Rect area);  // width <= 0: the whole screen
    void reportDpi(float dpi) { dpi_ = dpi; }

private:
    int width_ = 1280, height_ = 720;
    int refreshRate_ = 60;
    bool fullScreen_ = false;
    Rect safeArea_;  // empty: the whole screen
    float dpi_ = 96;
};

}  // namespace engine
