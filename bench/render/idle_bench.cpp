// What the menu costs with each SDL renderer: one whole menu frame drawn off screen, one frame of the
// pulsing star (only what changed drawn), and the share of a core the program takes in a window at the
// idle menu, with its star pulsing and with nothing moving. Goal: under 5 % of a core with the star
// pulsing, about 0 % when still, with the default (CPU) renderer.
//
// Without a display the window opens on SDL's offscreen driver; under a display (e.g.
// xvfb-run -a -s "-screen 0 1280x720x24" build/default/bench/render/render_idle_bench) it is a real one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "app/options.h"
#include "app/product_setup.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/backend/sdl/offscreen_renderer.h"
#include "engine/backend/sdl/sdl_app.h"
#include "engine/core/world.h"
#include "engine/platform/testing/temp_folder.h"
#include "engine/render/graphics.h"
#include "src/interface/menu/main_interface.h"
#include "src/interface/menu/scale_pulser.h"
#include "src/video/movie_config.h"

namespace {

using engine::OffscreenRenderer;

// Videos end at once and go where they say.
class SkippedVideo : public engine::Component {
protected:
    void start() override {
        if (auto config = VimoUtils::Interface::Video::MovieConfig::lastInstance)
            invoke([this, next = config->targetScene] { world().scenes().loadScene(next); }, 0.05);
    }
};

// One product world at its main menu for all benchmarks.
engine::World& menuWorld() {
    static engine::platform::testing::TempFolder folders;
    static std::unique_ptr<engine::World> world = [] {
        auto w = std::make_unique<engine::World>();
        app::Options options;
        options.dataDir = (folders / "data").string();
        options.documentsDir = (folders / "documents").string();
        options.appDataDir = (folders / "appdata").string();
        const std::string first = app::prepareWorld(*w, options, {"vimo", "disable_connectivity"}, false);
        w->scenes().registerScene("VideoPlayer",
                                  [](engine::World& v) { v.createObject("Player").addComponent<SkippedVideo>(); });
        w->scenes().loadScene(first);
        engine::HeadlessRunner runner(*w, 1.0 / 60);
        runner.runUntil([&] { return w->findObjectOfType<VimoUtils::Interface::MainInterface>() != nullptr; }, 30);
        runner.runFor(3);
        return w;
    }();
    return *world;
}

void setPulsing(engine::World& world, bool on) {
    for (auto* pulser : world.findObjectsOfType<VimoUtils::Interface::ScalePulser>()) {
        if (on) pulser->startPulsating();
        else
            pulser->endPulsating();
    }
}

void useOffscreenDriverWithoutDisplay() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

const char* kindName(bool software) { return software ? "CPU renderer" : "GPU renderer"; }

// The whole menu, drawn from nothing each time.
void menuFrame(benchmark::State& state) {
    const bool software = state.range(0) != 0;
    useOffscreenDriverWithoutDisplay();
    engine::World& world = menuWorld();
    auto renderer = OffscreenRenderer::create(
        software ? OffscreenRenderer::Kind::Software : OffscreenRenderer::Kind::Accelerated, 1280, 720);
    if (!renderer) return state.SkipWithError(SDL_GetError());
    const engine::RenderFrame& frame = engine::Graphics::of(world).buildFrame();
    for (auto _ : state) {
        renderer->device().forceRedraw();
        renderer->render(frame);
    }
    state.SetLabel(kindName(software));
}

// A frame of the idle menu: the world steps, the star pulses, what changed is drawn.
void pulsingMenuFrame(benchmark::State& state) {
    const bool software = state.range(0) != 0;
    useOffscreenDriverWithoutDisplay();
    engine::World& world = menuWorld();
    setPulsing(world, true);
    auto renderer = OffscreenRenderer::create(
        software ? OffscreenRenderer::Kind::Software : OffscreenRenderer::Kind::Accelerated, 1280, 720);
    if (!renderer) return state.SkipWithError(SDL_GetError());
    auto& graphics = engine::Graphics::of(world);
    for (auto _ : state) {
        world.step(1.0 / 60);
        renderer->render(graphics.buildFrame());
    }
    state.SetLabel(kindName(software));
}

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The window loop at the menu for a few seconds of wall time: the share of one core it takes.
void idleCpuShare(benchmark::State& state) {
    const bool software = state.range(0) != 0, pulsing = state.range(1) != 0;
    useOffscreenDriverWithoutDisplay();
    engine::World& world = menuWorld();
    setPulsing(world, pulsing);
    engine::SdlWindowOptions options;
    options.softwareRenderer = software;
    std::unique_ptr<engine::SdlApp> window;
    try {
        window = std::make_unique<engine::SdlApp>(world, options);
    } catch (const std::exception& e) {
        return state.SkipWithError(e.what());
    }
    window->run(30);  // settle: textures uploaded, the first frames drawn
    double share = 0, fps = 0;
    for (auto _ : state) {
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = processCpuSeconds();
        int frames = 0;
        while (std::chrono::steady_clock::now() - wallStart < std::chrono::seconds(3) && window->runFrame()) ++frames;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        share = 100.0 * (processCpuSeconds() - cpuStart) / wall;
        fps = frames / wall;
        state.SetIterationTime(wall);
    }
    window.reset();
    setPulsing(world, true);
    state.counters["cpu_percent"] = share;
    state.counters["frames_per_s"] = fps;
    state.SetLabel(std::string(kindName(software)) + (pulsing ? ", star pulsing" : ", nothing moving"));
}

}  // namespace

BENCHMARK(menuFrame)->ArgName("cpu")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(pulsingMenuFrame)->ArgName("cpu")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(idleCpuShare)
    ->ArgNames({"cpu", "pulsing"})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
