/*
 * Asks the X server itself for a window's size and its position on the root window.
 */
#include "tests/engine/backend/sdl/x11_window_geometry.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace sdltest {

Geometry onScreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version before filling the struct, so it is set first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    Display* display = info.info.x11.display;
    // Waits until the server has handled requests already sent on this connection, so the answer
    // includes them.
    XSync(display, False);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, info.info.x11.window, &attributes);
    Geometry g{0, 0, attributes.width, attributes.height};
    Window child;
    XTranslateCoordinates(display, info.info.x11.window, DefaultRootWindow(display), 0, 0, &g.x, &g.y, &child);
    return g;
}

}  // namespace sdltest
