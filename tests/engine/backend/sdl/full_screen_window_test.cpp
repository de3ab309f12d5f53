// The full-screen window on a real X server: it covers the whole display whether a window manager
// carries out the request or not, and gives the window back. Run by full_screen_check.sh, which
// starts the virtual X servers; elsewhere (dummy video driver) it is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/backend/sdl/window_sdl.h"
#include "tests/engine/backend/sdl/x11_window_geometry.h"

// SDL's X11 video connects to D-Bus, which keeps a buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

using sdltest::Geometry;
using sdltest::onScreen;

bool onX11() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::string(driver) == "x11";
}

// Lets the server and a window manager answer until the window's geometry is as `wanted` says. The
// limit is far beyond what an idle machine needs (a few frames): a busy one must not fail the test.
template <class Wanted>
Geometry settleUntil(SDL_Window* window, Wanted wanted) {
    Geometry now;
    for (int i = 0; i < 300; ++i) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {}
        now = onScreen(window);
        if (wanted(now)) break;
        SDL_Delay(50);
    }
    return now;
}

Geometry settle(SDL_Window* window, const Geometry& wanted) {
    return settleUntil(window, [&](const Geometry& now) { return now == wanted; });
}

TEST(FullScreenWindow, CoversTheDisplayAndGivesTheWindowBack) {
    if (!onX11()) GTEST_SKIP() << "needs an X server (full_screen_check.sh)";
    engine::SdlWindowOptions options;
    options.fullScreen = true;
    options.softwareRenderer = true;
    engine::SdlWindow window(options);
    SDL_Rect bounds;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &bounds), 0);
    const Geometry display{bounds.x, bounds.y, bounds.w, bounds.h};

    EXPECT_EQ(settle(window.window(), display), display) << "full screen from the start";
    EXPECT_TRUE(window.fullScreen());
    EXPECT_EQ(window.pixelSize().x, bounds.w);
    EXPECT_EQ(window.pixelSize().y, bounds.h);

    window.setFullScreen(false);
    window.setSize(1280, 720);
    const Geometry back =
        settleUntil(window.window(), [](const Geometry& now) { return now.width == 1280 && now.height == 720; });
    EXPECT_EQ(back.width, 1280);
    EXPECT_EQ(back.height, 720);
    EXPECT_FALSE(window.fullScreen());

    window.setFullScreen(true);
    EXPECT_EQ(settle(window.window(), display), display) << "full screen again";
    EXPECT_TRUE(window.fullScreen());
}

TEST(FullScreenWindow, AWindowLargerThanTheDisplayKeepsToIt) {
    if (!onX11()) GTEST_SKIP() << "needs an X server (full_screen_check.sh)";
    engine::SdlWindowOptions options;
    options.softwareRenderer = true;
    engine::SdlWindow window(options);
    SDL_Rect bounds;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &bounds), 0);
    // Placed (and framed by a window manager, if one runs) before it is resized.
    settleUntil(window.window(), [](const Geometry& now) { return now.width > 0; });
    window.setSize(bounds.w + 640, bounds.h + 360);
    const auto inside = [&](const Geometry& g) {
        return g.x >= 0 && g.y >= 0 && g.x + g.width <= bounds.w && g.y + g.height <= bounds.h;
    };
    const Geometry shown = settleUntil(window.window(), inside);
    EXPECT_GE(shown.x, 0) << shown;
    EXPECT_GE(shown.y, 0) << shown;
    EXPECT_LE(shown.x + shown.width, bounds.w) << shown;
    EXPECT_LE(shown.y + shown.height, bounds.h) << shown;
    EXPECT_LE(window.pixelSize().x, bounds.w) << "what SDL reports is what shows";
    EXPECT_LE(window.pixelSize().y, bounds.h);
}

}  // namespace
