#pragma once
// Puts a seeded or scripted engine random source in place for a test, captures the console, and
// restores a randomly seeded source afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "engine/core/random.h"
#include "tests/support/log_capture.h"

namespace gameutiltest {

class RandomSourceFixture : public ::testing::Test {
protected:
    void TearDown() override { engine::Random::setSource(nullptr); }

    void seed(std::uint64_t seed) { engine::Random::seed(seed); }
    // The given answers come first, in order; after them a fixed seed takes over.
    void script(std::initializer_list<int> answers) {
        auto source = std::make_unique<engine::ScriptedRandomSource>();
        for (int v : answers) source->pushInt(v);
        engine::Random::setSource(std::move(source));
    }

    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
};

}  // namespace gameutiltest
