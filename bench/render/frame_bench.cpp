// The engine's share of a frame for the showcase scene: stepping the world and building the draw
// list into the recording device. The window-level goals are measured by measure_showcase.py.
#include <benchmark/benchmark.h>

#include "engine/backend/null/null_renderer.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/ui/showcase.h"

static void BM_ShowcaseFrame(benchmark::State& state) {
    engine::World world;
    engine::NullRenderer device;
    engine::Graphics::of(world).setDevice(&device);
    engine::buildRenderShowcase(world);
    world.step(1.0 / 60);
    for (auto _ : state) world.step(1.0 / 60);
    state.counters["commands"] = static_cast<double>(device.lastFrame().size());
}
BENCHMARK(BM_ShowcaseFrame);

BENCHMARK_MAIN();
