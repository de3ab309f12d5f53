// Test entry point: no window and no sound card are needed by any test.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/random.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Each test process has a scratch folder of its own for the names tests pick in the temporary folder:
    // two build trees or checkouts tested side by side never meet on a file there. A failed run leaves it
    // for a look at what the tests wrote.
    std::string scratch = (std::filesystem::temp_directory_path() / "vimo-tests-XXXXXX").string();
    if (!mkdtemp(scratch.data())) return 1;
    setenv("TMPDIR", scratch.c_str(), 1);
    setenv("TEST_TMPDIR", scratch.c_str(), 1);
    // A test that does not seed the random source itself still sees the same numbers on every run.
    engine::Random::seed(1);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (result != 0) {
        std::fprintf(stderr, "test files kept in %s\n", scratch.c_str());
        return result;
    }
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return result;
}
