#pragma once
// Process-wide state (a singleton, a static flag) registers here, once and beside its definition, how
// it goes back to what a fresh process has. Tests that run the product several times in one process
// reset it all between runs; the product itself never calls `resetAll`.
#include <functional>

namespace engine {

class ProcessReset {
public:
    // Some state uses other state while it is put back (a recorder saves, anything may log), so it is
    // reset before the state it uses; within a stage, in the order of registration.
    enum class Stage { Users, Plain, Logging };

    // Meant for a namespace-scope constant in the .cpp that defines the state.
    explicit ProcessReset(std::function<void()> reset, Stage stage = Stage::Plain);

    static void resetAll();
};

}  // namespace engine
