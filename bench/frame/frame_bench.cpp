// Cost of one frame: 1,000 updating objects, 200 running tweens, 200 waiting routines,
// with and without 10,000 idle objects beside them.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/tween/tweens.h"

namespace {

class Spinner : public engine::Component {
protected:
    void update() override { transform().setLocalRotationZ(transform().localRotationZ() + 1.f); }
};

struct Idle : engine::Component {};

engine::Routine waitLong() { co_await engine::Seconds{1e9}; }

void buildScene(engine::World& world, int idleObjects) {
    for (int i = 0; i < 1000; ++i) world.createObject("spinner").addComponent<Spinner>();
    for (int i = 0; i < 200; ++i) {
        auto& o = world.createObject("tweened");
        engine::tweens::move(o, {10, 10, 0}, 1e6f);
        o.addComponent<Idle>().startRoutine(waitLong());
    }
    for (int i = 0; i < idleObjects; ++i) world.createObject("idle").addComponent<Idle>();
}

void frame(benchmark::State& state) {
    engine::World world;
    buildScene(world, static_cast<int>(state.range(0)));
    world.step(1.0 / 60);
    for (auto _ : state) world.step(1.0 / 60);
    state.SetLabel(state.range(0) ? "with 10,000 idle objects" : "baseline");
}

}  // namespace

BENCHMARK(frame)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);
