#include "engine/backend/sdl/window_manager_probe.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(VIMO_X11_PROBE)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace engine {

#if defined(SDL_VIDEO_DRIVER_X11) && defined(VIMO_X11_PROBE)
namespace {
// The window a running manager names in `holder`'s _NET_SUPPORTING_WM_CHECK property, or None.
Window supportingWindow(Display* display, Window holder, Atom check) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window named = None;
    if (XGetWindowProperty(display, holder, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        data && type == XA_WINDOW && format == 32 && count == 1)
        named = *reinterpret_cast<Window*>(data);
    if (data) XFree(data);
    return named;
}
}  // namespace
#endif

bool windowManagerRuns(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) return true;
#if defined(SDL_VIDEO_DRIVER_X11) && defined(VIMO_X11_PROBE)
    if (info.subsystem == SDL_SYSWM_X11) {
        Display* display = info.info.x11.display;
        const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
        if (check == None) return false;
        // A manager that died leaves the root's property behind; its own window names itself too.
        const Window named = supportingWindow(display, DefaultRootWindow(display), check);
        return named != None && supportingWindow(display, named, check) == named;
    }
#endif
    return true;
}

}  // namespace engine
