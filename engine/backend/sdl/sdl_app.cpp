/*
 * Ties a window, a render device and SDL input to a world and drives them frame by frame. A frame
 * pumps events, steps the world, saves a requested screenshot, presents if the device drew
 * something, then sleeps off the rest of the frame time. Event handlers and the real clock
 * registered with the world point back into this object, so the destructor takes them out before
 * the device and the window go.
 */
#include "engine/backend/sdl/sdl_app.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/backend/sdl/screenshot_sdl.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace engine {

namespace {
constexpr double kMaxStep = 0.25;        // a long stall (dragging the window) must not jump the game ahead
constexpr int kMaxFramesPerSecond = 60;  // faster displays gain nothing for this content but battery drain
}  // namespace

SdlApp::SdlApp(World& world, const SdlWindowOptions& options) : world_(world) {
    window_ = std::make_unique<SdlWindow>(options);
    // The device draws with the window's renderer, so it is made after the window and destroyed
    // before it.
    device_ = std::make_unique<SdlRenderDevice>(window_->renderer());
    // Must precede the clock hand-over: secondsSinceStart() counts from this value.
    start_ = SDL_GetPerformanceCounter();
    world_.setRealClock([this] { return secondsSinceStart(); });
    Graphics::of(world_).setDevice(device_.get());
    // The size is applied only in windowed mode. Syncing straight away reports the size the window
    // really has, which may differ from the one requested.
    resolutionToken_ = Screen::of(world_).resolutionRequested.add([this](int w, int h, bool full) {
        window_->setFullScreen(full);
        if (!full) window_->setSize(w, h);
        syncScreen();
    });
    sceneToken_ = world_.scenes().sceneLoaded.add([this](const std::string&) { device_->releaseCaches(); });
    syncScreen();
    lastFrame_ = secondsSinceStart();
}

SdlApp::~SdlApp() {
    Screen::of(world_).resolutionRequested.remove(resolutionToken_);
    world_.scenes().sceneLoaded.remove(sceneToken_);
    // Another device may have been installed since; only our own is withdrawn.
    if (Graphics::of(world_).device() == device_.get()) Graphics::of(world_).setDevice(nullptr);
    world_.setRealClock(nullptr);
    device_.reset();
    window_.reset();
}

double SdlApp::secondsSinceStart() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlApp::syncScreen() {
    Vec2 px = window_->pixelSize();
    input_.setSizes(window_->windowSize(), px);
    Screen& screen = Screen::of(world_);
    screen.reportSize(static_cast<int>(px.x), static_cast<int>(px.y), window_->fullScreen(), window_->refreshRate());
    screen.reportSafeArea(window_->safeArea());
}

void SdlApp::pumpEvents() {
    SDL_Event e;
    Input& input = Input::of(world_);
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            quit_ = true;
        } else if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                syncScreen();
            // An unchanged frame is normally skipped, which would leave a window that lost its
            // pixels without a repaint.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESTORED)
                device_->forceRedraw();
            if (e.window.event == SDL_WINDOWEVENT_CLOSE && (!closeAllowed || closeAllowed())) quit_ = true;
        } else if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
            device_->forceRedraw();  // the canvas texture lost its pixels
        } else {
            input_.feed(e, input);
        }
    }
}

void SdlApp::requestScreenshot(std::string path) {
    screenshotPath_ = std::move(path);
    device_->forceRedraw();  // the back buffer must hold this frame
}

void SdlApp::present() {
    // The CPU renderer's window surface keeps the last frame, so only the changed areas go out.
    if (window_->software() && !device_->drewWhole()) {
        const auto& areas = device_->changedAreas();
        // SDL batches draw calls, and without SDL_RenderPresent nothing else would push them into
        // the surface before its areas are copied out. If that copy fails, the normal present
        // below takes over.
        SDL_RenderFlush(window_->renderer());
        if (SDL_UpdateWindowSurfaceRects(window_->window(), areas.data(), static_cast<int>(areas.size())) == 0) return;
    }
    SDL_RenderPresent(window_->renderer());
}

void SdlApp::pace(double frameStart) {
    // At most one frame per display refresh: a vsync present has already waited most of it, and a
    // driver claiming vsync without waiting (or no present at all) must not run faster.
    const double period = 1.0 / std::clamp(window_->refreshRate(), 1, kMaxFramesPerSecond);
    // At 60 Hz the period is 16.7 ms, so a frame that took 10 ms sleeps about 6.7 ms. A 144 Hz
    // display is clamped to 60, a 30 Hz one gets 33.3 ms.
    const double rest = period - (secondsSinceStart() - frameStart);
    if (rest > 0.0005) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
}

bool SdlApp::runFrame() {
    if (quit_) {
        if (!quitRaised_) quitRaised_ = true, quitting.raise();
        return false;
    }
    const double frameStart = secondsSinceStart();
    pumpEvents();
    // Measured from frame start to frame start, so the previous present and sleep count as game
    // time. A 2 s stall advances the world by 0.25 s only.
    double dt = std::clamp(frameStart - lastFrame_, 0.0, kMaxStep);
    lastFrame_ = frameStart;
    world_.step(dt);
    // Runs before presenting, since the back buffer's content is undefined afterwards. The path is
    // cleared even on failure, so each request gets one attempt.
    if (!screenshotPath_.empty()) {
        screenshotOk_ = device_->drawn() && saveRendererPng(window_->renderer(), screenshotPath_);
        screenshotPath_.clear();
    }
    const bool present = device_->drawn();
    if (present) this->present();
    pace(frameStart);
    // A quit that arrived during this frame still lets the frame finish. The flag is set before
    // raising, so a handler that gets back here cannot raise the event twice.
    if (quit_ && !quitRaised_) quitRaised_ = true, quitting.raise();
    return !quit_;
}

void SdlApp::run(int maxFrames) {
    for (int n = 0; (maxFrames <= 0 || n < maxFrames) && runFrame(); ++n) {}
}

}  // namespace engine
