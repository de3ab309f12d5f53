#pragma once
// A headless world stepped at a quarter second, with the console captured.
#include <gtest/gtest.h>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/world.h"
#include "tests/support/log_capture.h"

namespace testsupport {

class SteppedWorldFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 0.25;

    engine::World world;
    engine::HeadlessRunner runner{world, kStep};
    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
};

}  // namespace testsupport
