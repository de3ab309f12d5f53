// Cost of a scene change: unloading a scene of N objects (each with two components) and building the next.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/world.h"

namespace {

struct Mover : engine::Component {
protected:
    void update() override { transform().translate({0.01f, 0, 0}); }
};
struct Marker : engine::Component {};

void build(engine::World& world, int objects) {
    for (int i = 0; i < objects; ++i) {
        auto& o = world.createObject("o" + std::to_string(i));
        o.addComponent<Mover>();
        o.addComponent<Marker>();
    }
}

void sceneChange(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    engine::World world;
    world.scenes().registerScene("A", [objects](engine::World& w) { build(w, objects); });
    world.scenes().registerScene("B", [objects](engine::World& w) { build(w, objects); });
    bool toA = true;
    for (auto _ : state) {
        world.scenes().loadScene(toA ? "A" : "B");
        world.step(1.0 / 60);  // activation at the end of the frame: unload, build, awake
        toA = !toA;
    }
    state.SetComplexityN(objects);
}

}  // namespace

BENCHMARK(sceneChange)->Arg(500)->Arg(2000)->Arg(8000)->Complexity()->Unit(benchmark::kMillisecond);
