#include "engine/core/process_reset.h"

#include <array>
#include <vector>

namespace engine {

namespace {

// Built on first use: registrations run during static initialisation, in any order of files.
std::array<std::vector<std::function<void()>>, 3>& resets() {
    static std::array<std::vector<std::function<void()>>, 3> byStage;
    return byStage;
}

}  // namespace

ProcessReset::ProcessReset(std::function<void()> reset, Stage stage) {
    resets()[static_cast<std::size_t>(stage)].push_back(std::move(reset));
}

void ProcessReset::resetAll() {
    for (const auto& stage : resets())
        for (const auto& reset : stage) reset();
}

}  // namespace engine
