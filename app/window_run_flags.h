#pragma once
// Carries the application's run flags (keep awake, keyboard grab, held window close) over to the
// real window; the flags change rarely, so each frame only compares two values.
namespace engine {
class SdlApp;
}
namespace engine::platform {
class Application;
}

namespace app {

class WindowRunFlags {
public:
    // Routes the window's close to the application and applies the flags as they are now.
    WindowRunFlags(engine::platform::Application& application, engine::SdlApp& window);
    ~WindowRunFlags();
    WindowRunFlags(const WindowRunFlags&) = delete;
    WindowRunFlags& operator=(const WindowRunFlags&) = delete;

    // Once a frame.
    void sync();

private:
    engine::platform::Application& application_;
    engine::SdlApp& window_;
    bool keepAwake_ = false;
    bool grabKeyboard_ = false;
};

}  // namespace app
