#pragma once
// Where the X server really shows a window, whatever SDL believes (kept apart: the X headers'
// macros clash with the test framework's names).
#include <SDL.h>

#include <ostream>

namespace sdltest {

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Geometry&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Geometry& g) {
    return out << g.width << "x" << g.height << "+" << g.x << "+" << g.y;
}

// Zero when the window is not an X11 one.
Geometry onScreen(SDL_Window* window);

}  // namespace sdltest
