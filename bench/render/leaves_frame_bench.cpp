// What a frame of the busiest game scene (falling leaves) costs with the CPU renderer at 1080p: the
// world steps, the leaves move, what changed is drawn. The baseline, timed in the same run by the same
// renderer: a 1920x1080 picture (a video frame) drawn over the whole screen; `vs_full_screen_picture`
// says how many of those a leaves frame is worth on this machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/render/product_world.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/backend/sdl/offscreen_renderer.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace {

using engine::OffscreenRenderer;
constexpr int kWidth = 1920, kHeight = 1080;

std::unique_ptr<OffscreenRenderer> cpuRenderer() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return OffscreenRenderer::create(OffscreenRenderer::Kind::Software, kWidth, kHeight);
}

// Seconds a frame of the baseline takes, over a fixed number of frames.
double fullScreenPictureSeconds(OffscreenRenderer& renderer) {
    engine::World world;
    engine::Screen::of(world).setResolution(kWidth, kHeight, true);
    auto& graphics = engine::Graphics::of(world);
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4, 128);
    graphics.drawFullscreenRgba(kWidth, kHeight, pixels.data());
    const engine::RenderFrame& frame = graphics.buildFrame();
    constexpr int kFrames = 60;
    renderer.render(frame);  // uploaded once, as a video frame's texture is reused
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
        renderer.device().forceRedraw();
        renderer.render(frame);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kFrames;
}

void leavesFrame(benchmark::State& state) {
    auto renderer = cpuRenderer();
    if (!renderer) return state.SkipWithError(SDL_GetError());
    const double baseline = fullScreenPictureSeconds(*renderer);

    bench::ProductWorld product(kWidth, kHeight, true);
    engine::World& world = product.world();
    world.scenes().loadScene("cap1game13");
    engine::HeadlessRunner(world, 1.0 / 60).runFor(3);  // the leaves are falling by now
    auto& graphics = engine::Graphics::of(world);
    renderer->render(graphics.buildFrame());
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        world.step(1.0 / 60);
        renderer->render(graphics.buildFrame());
    }
    const double perFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                            static_cast<double>(state.iterations());
    state.counters["commands"] = static_cast<double>(graphics.buildFrame().commands.size());
    state.counters["baseline_ms"] = baseline * 1000;
    state.counters["vs_full_screen_picture"] = perFrame / baseline;
    state.SetLabel("cap1game13, CPU renderer, 1920x1080");
}

}  // namespace

BENCHMARK(leavesFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
