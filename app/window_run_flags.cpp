/*
 * Compares the application's flags with the last values passed on, and calls the window only when
 * one differs.
 */
#include "app/window_run_flags.h"

#include <SDL.h>

#include "engine/backend/sdl/sdl_app.h"
#include "engine/platform/application.h"

namespace app {

WindowRunFlags::WindowRunFlags(engine::platform::Application& application, engine::SdlApp& window)
    : application_(application), window_(window) {
    // SDL keeps the screen awake by default; that stays until the application says otherwise.
    keepAwake_ = SDL_IsScreenSaverEnabled() == SDL_FALSE;
    // The callback captures this object, which is why the class can't be copied and the destructor
    // clears the callback.
    window_.closeAllowed = [this] { return application_.windowCloseRequested(); };
    sync();
}

// Uses the window, so the window must outlive this object.
WindowRunFlags::~WindowRunFlags() {
    window_.closeAllowed = nullptr;
    if (grabKeyboard_) window_.window().setKeyboardGrab(false);
}

void WindowRunFlags::sync() {
    if (const bool awake = application_.keepScreenAwake(); awake != keepAwake_) {
        keepAwake_ = awake;
        window_.window().setKeepAwake(awake);
    }
    if (const bool grab = application_.grabKeyboard(); grab != grabKeyboard_) {
        grabKeyboard_ = grab;
        window_.window().setKeyboardGrab(grab);
    }
}

}  // namespace app
