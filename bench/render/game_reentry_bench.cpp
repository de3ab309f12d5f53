// Each game entered ten times from the menu, drawn by the CPU renderer at 1280x720 off screen: the
// resident memory back at the menu after the first and after the tenth visit. Flat is the goal: what
// a game holds must go with it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/render/product_world.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/backend/sdl/offscreen_renderer.h"
#include "engine/core/free_memory.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"

namespace {

using engine::OffscreenRenderer;

double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kb = 0;
    while (status >> key)
        if (key == "VmRSS:" && status >> kb) return kb / 1024;
    return 0;
}

void gameReentryRss(benchmark::State& state) {
    const std::string game = "cap1game" + std::to_string(state.range(0));
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto renderer = OffscreenRenderer::create(OffscreenRenderer::Kind::Software, 1280, 720);
    if (!renderer) return state.SkipWithError(SDL_GetError());
    bench::ProductWorld product(1280, 720, false);
    engine::World& world = product.world();
    auto& graphics = engine::Graphics::of(world);
    auto visit = [&](const std::string& scene, int frames) {
        world.scenes().loadScene(scene);
        engine::HeadlessRunner runner(world, 1.0 / 60);
        for (int i = 0; i < frames; ++i) {
            runner.runFor(1.0 / 60);
            renderer->render(graphics.buildFrame());
        }
    };
    double first = 0, last = 0, highest = 0;
    for (auto _ : state) {
        for (int entry = 1; entry <= 10; ++entry) {
            visit(game, 120);
            visit("Interface", 150);  // past the renderer's settling time
            engine::returnFreeMemory();
            last = residentMb();
            if (entry == 1) first = last;
            highest = std::max(highest, last);
        }
    }
    state.counters["first_menu_rss_mb"] = first;
    state.counters["tenth_menu_rss_mb"] = last;
    state.counters["growth_mb"] = last - first;
    state.counters["highest_menu_rss_mb"] = highest;
    state.SetLabel(game);
}

}  // namespace

BENCHMARK(gameReentryRss)->ArgName("game")->DenseRange(1, 14)->Iterations(1)->Unit(benchmark::kSecond);
