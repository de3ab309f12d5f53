/*
 * Registers four resets during static initialisation, each adding its name to one shared list, and
 * checks the order in which resetAll runs them.
 */
#include "engine/core/process_reset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Stage = engine::ProcessReset::Stage;

std::vector<std::string> order;

// Registered out of stage order, as files may be initialised in any order.
const engine::ProcessReset logging([] { order.push_back("logger"); }, Stage::Logging);
const engine::ProcessReset first([] { order.push_back("first plain"); });
const engine::ProcessReset user([] { order.push_back("recorder"); }, Stage::Users);
// Same stage as "first plain", so these two are told apart only by their order of registration.
const engine::ProcessReset second([] { order.push_back("second plain"); });

TEST(ProcessReset, RunsEveryResetOnEachCallUsersFirstAndLoggingLast) {
    order.clear();
    engine::ProcessReset::resetAll();
    engine::ProcessReset::resetAll();
    const std::vector<std::string> once{"recorder", "first plain", "second plain", "logger"};
    // The second call must run all four again, giving eight entries in the same order twice.
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(order, twice);
}

}  // namespace
