// Cost of one frame: 1,000, 10,000 or 100,000 updating objects, 200 running tweens, 200 waiting routines,
// and 1,000 updating objects beside 10,000 idle ones. per_updating_object is the frame's time divided by
// the updating objects, so growth beyond linear shows as a rising figure.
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

void buildScene(engine::World& world, int updatingObjects, int idleObjects) {
    for (int i = 0; i < updatingObjects; ++i) world.createObject("spinner").addComponent<Spinner>();
    for (int i = 0; i < 200; ++i) {
        auto& o = world.createObject("tweened");
        engine::tweens::move(o, {10, 10, 0}, 1e6f);
        o.addComponent<Idle>().startRoutine(waitLong());
    }
    for (int i = 0; i < idleObjects; ++i) world.createObject("idle").addComponent<Idle>();
}

void frame(benchmark::State& state) {
    const auto updating = static_cast<int>(state.range(0));
    const auto idle = static_cast<int>(state.range(1));
    engine::World world;
    buildScene(world, updating, idle);
    world.step(1.0 / 60);
    for (auto _ : state) world.step(1.0 / 60);
    state.counters["per_updating_object"] =
        benchmark::Counter(updating, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(idle ? "with 10,000 idle objects" : "");
}

}  // namespace

BENCHMARK(frame)
    ->ArgNames({"updating", "idle"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({1000, 10000})
    ->Unit(benchmark::kMicrosecond);
