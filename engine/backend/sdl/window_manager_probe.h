#pragma once
// Whether a window manager runs for the window's display: on X11 one announces itself on the root
// window; other video systems always place and size their windows.
#include <SDL.h>

namespace engine {

bool windowManagerRuns(SDL_Window* window);

}  // namespace engine
