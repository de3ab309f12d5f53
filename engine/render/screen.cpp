/*
 * Stores the display values and routes resolution requests. With a listener on
 * resolutionRequested, a request only raises that event and the stored size waits for reportSize;
 * without one, setResolution calls reportSize itself. Sizes of zero or less are ignored on both
 * paths.
 */
#include "engine/render/screen.h"

#include "engine/core/world.h"

namespace engine {

Screen& Screen::of(World& world) { return world.service<Screen>(); }

Rect Screen::safeArea() const {
    if (safeArea_.width <= 0 || safeArea_.height <= 0)
        return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    return safeArea_;
}

void Screen::setResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) return;
    if (resolutionRequested.empty()) reportSize(width, height, fullScreen, refreshRate_);
    else
        resolutionRequested.raise(width, height, fullScreen);
}

void Screen::reportSize(int width, int height, bool fullScreen, int refreshRate) {
    if (width <= 0 || height <= 0) return;
    bool differs = width != width_ || height != height_ || fullScreen != fullScreen_;
    width_ = width;
    height_ = height;
    fullScreen_ = fullScreen;
    // A rate of zero or less keeps the old one, and a new rate alone does not raise changed.
    if (refreshRate > 0) refreshRate_ = refreshRate;
    if (differs) changed.raise();
}

void Screen::reportSafeArea(Rect area) {
    if (area == safeArea_) return;
    safeArea_ = area;
    changed.raise();
}

}  // namespace engine
