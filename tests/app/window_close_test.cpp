// The window's close (its button, Alt+F4) in the real SDL back-end: held back and handed to the
// application while it holds it, closing otherwise; a quit from outside (a signal) always quits.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/window_run_flags.h"
#include "engine/backend/sdl/sdl_app.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"

namespace {

void pushWindowClose(engine::SdlApp& window) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    e.window.windowID = SDL_GetWindowID(window.window().window());
    SDL_PushEvent(&e);
}

TEST(WindowClose, AHeldCloseGoesToTheApplicationAndAnUnheldOneCloses) {
    engine::World world;
    engine::SdlApp window(world, {});
    engine::platform::Application application({"1.0.0", {"vimo"}});
    app::WindowRunFlags flags(application, window);
    int held = 0;
    application.windowCloseHeld().add([&held] { ++held; });

    application.setHoldWindowClose(true);
    pushWindowClose(window);
    EXPECT_TRUE(window.runFrame());
    EXPECT_EQ(held, 1);

    application.setHoldWindowClose(false);
    pushWindowClose(window);
    EXPECT_FALSE(window.runFrame());
    EXPECT_EQ(held, 1);
}

TEST(WindowClose, AQuitFromOutsideIsNeverHeld) {
    engine::World world;
    engine::SdlApp window(world, {});
    engine::platform::Application application({"1.0.0", {"vimo"}});
    app::WindowRunFlags flags(application, window);
    application.setHoldWindowClose(true);
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_FALSE(window.runFrame());
}

}  // namespace
