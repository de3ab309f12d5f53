/*
 * Translates SDL mouse, touch, key and text events into calls on an input source. Positions are
 * converted to drawable pixels with y pointing up, using the sizes last given to setSizes, so
 * these must be refreshed whenever the window changes. The only other state is the table that
 * gives each finger on the screen a small index.
 */
#include "engine/backend/sdl/sdl_input.h"

#include "engine/input/input_source.h"

namespace engine {

KeyCode translateKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(k);  // SDL letter codes are the lower-case characters
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(k);
    // Relies on F1 to F12 being consecutive in both enums: F5 becomes KeyCode::F1 + 4.
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        default: return KeyCode::None;
    }
}

// Scales window coordinates to pixels and flips y. With a 1280x720 window and 2560x1440 pixels,
// (100, 50) becomes (200, 1340). A zero window size falls back to a scale of 1 instead of dividing
// by zero.
Vec2 SdlInputFeed::fromWindow(float x, float y) const {
    float sx = window_.x > 0 ? pixels_.x / window_.x : 1, sy = window_.y > 0 ? pixels_.y / window_.y : 1;
    return {x * sx, pixels_.y - y * sy};
}

// Gives a new finger the lowest index not in use: with 0 and 2 held, the next one gets 1. An
// unknown finger yields -1 unless create is set.
int SdlInputFeed::fingerIndex(SDL_FingerID id, bool create) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    int next = 0;
    for (bool used = true; used; ++next) {
        used = false;
        for (auto& [k, v] : fingers_) used = used || v == next;
        if (!used) break;
    }
    fingers_[id] = next;
    return next;
}

bool SdlInputFeed::feed(const SDL_Event& e, InputSource& in) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;  // touches arrive as finger events
            in.mouseMove(fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                    : e.button.button == SDL_BUTTON_RIGHT  ? 1
                    : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                           : -1;
            // The pointer is moved first, so the button change happens at the place clicked.
            // Buttons other than these three only move it.
            in.mouseMove(fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            if (b >= 0) in.mouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window from 0 to 1, so they scale
            // directly by the pixel size: y = 0.25 at a height of 1440 becomes 1080.
            Vec2 p{e.tfinger.x * pixels_.x, (1 - e.tfinger.y) * pixels_.y};
            int id = fingerIndex(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            // A move or release whose press was not seen is dropped, yet still counts as input.
            if (id < 0) return true;
            if (e.type == SDL_FINGERDOWN) in.touchDown(id, p);
            if (e.type == SDL_FINGERMOTION) in.touchMove(id, p);
            if (e.type == SDL_FINGERUP) {
                in.touchUp(id, p);
                // Frees the index for the next finger that lands.
                fingers_.erase(e.tfinger.fingerId);
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat would look like new presses; repeated characters still come through
            // SDL_TEXTINPUT.
            if (e.key.repeat) return true;
            KeyCode k = translateKey(e.key.keysym.sym);
            if (k != KeyCode::None) in.key(k, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_TEXTINPUT: in.text(e.text.text); return true;
        default: return false;
    }
}

}  // namespace engine
