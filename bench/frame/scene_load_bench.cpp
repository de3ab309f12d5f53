// Cost of a scene change: unloading a scene of N objects (each with two components) and building the next.
// The second shape puts every object under one parent, each with a waiting routine, as menus and
// playlists are built; both should grow linearly.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/world.h"

namespace {

struct Mover : engine::Component {
protected:
    void update() override { transform().translate({0.01f, 0, 0}); }
};
struct Marker : engine::Component {};

engine::Routine waitLong() { co_await engine::Seconds{1e9}; }

void build(engine::World& world, int objects) {
    for (int i = 0; i < objects; ++i) {
        auto& o = world.createObject("o" + std::to_string(i));
        o.addComponent<Mover>();
        o.addComponent<Marker>();
    }
}

void buildUnderOneParent(engine::World& world, int objects) {
    auto& root = world.createObject("root");
    for (int i = 0; i < objects; ++i) {
        auto& o = world.createObject("o" + std::to_string(i), &root.transform());
        o.addComponent<Mover>();
        o.addComponent<Marker>().startRoutine(waitLong());
    }
}

void changeScenes(benchmark::State& state, void (*builder)(engine::World&, int)) {
    const int objects = static_cast<int>(state.range(0));
    engine::World world;
    world.scenes().registerScene("A", [objects, builder](engine::World& w) { builder(w, objects); });
    world.scenes().registerScene("B", [objects, builder](engine::World& w) { builder(w, objects); });
    bool toA = true;
    for (auto _ : state) {
        world.scenes().loadScene(toA ? "A" : "B");
        world.step(1.0 / 60);  // activation at the end of the frame: unload, build, awake
        toA = !toA;
    }
    state.SetComplexityN(objects);
}

void sceneChange(benchmark::State& state) { changeScenes(state, build); }
void sceneChangeUnderOneParent(benchmark::State& state) { changeScenes(state, buildUnderOneParent); }

}  // namespace

void objectCounts(benchmark::internal::Benchmark* b) {
    for (int objects : {1000, 2000, 4000, 8000, 16000, 32000, 64000}) b->Arg(objects);
    b->Complexity()->Unit(benchmark::kMillisecond);
}

BENCHMARK(sceneChange)->Apply(objectCounts);
BENCHMARK(sceneChangeUnderOneParent)->Apply(objectCounts);
