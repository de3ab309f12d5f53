#pragma once
// Runs a world in a real window:
//   engine::SdlApp app(world, {.title = "vimo"});
//   while (app.runFrame()) {}
// Each frame pumps SDL events into the world's input, steps the world with the real elapsed time
// (the world's real clock reads SDL's performance counter), draws, writes a requested screenshot
// and presents. Frames come at most at the display's rate and never above 60 a second: presenting
// waits for the display (vsync), and the loop sleeps away whatever is left of the frame time. A frame equal to the last
// one is neither drawn nor presented, and of a changed frame only the changed areas are drawn (and, on the CPU
// renderer, sent to the screen), so an idle scene costs little CPU. A scene change frees the textures
// uploaded for the scene before.
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/sdl/renderer_sdl.h"
#include "engine/backend/sdl/sdl_input.h"
#include "engine/backend/sdl/window_sdl.h"
#include "engine/core/event.h"

namespace engine {

class World;

class SdlApp {
public:
    SdlApp(World& world, const SdlWindowOptions& options = {});
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // One frame; false once quitting was requested (window closed, requestQuit).
    bool runFrame();
    // Runs until quit, or `maxFrames` frames when it is positive.
    void run(int maxFrames = 0);
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    // Raised once, when quitting is first noticed.
    Event<> quitting;
    // Asked when the user closes the window (close button, Alt+F4); false keeps it open. A quit from
    // outside (a signal, the session ending) is not asked.
    std::function<bool()> closeAllowed;

    // Written at the end of the next frame, before it is presented.
    void requestScreenshot(std::string path);
    bool lastScreenshotOk() const { return screenshotOk_; }
    bool screenshotPending() const { return !screenshotPath_.empty(); }

    double secondsSinceStart() const;
    SdlWindow& window() { return *window_; }
    const SdlRenderDevice& renderDevice() const { return *device_; }
    World& world() { return world_; }

private:
    void pumpEvents();
    void syncScreen();
    void present();
    void pace(double frameStart);

    World& world_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlRenderDevice> device_;
    SdlInputFeed input_;
    EventToken resolutionToken_ = 0, sceneToken_ = 0;
    Uint64 start_ = 0;
    double lastFrame_ = 0;
    bool quit_ = false, quitRaised_ = false;
    std::string screenshotPath_;
    bool screenshotOk_ = false;
};

}  // namespace engine
