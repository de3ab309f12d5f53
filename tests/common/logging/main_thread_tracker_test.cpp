/*
 * Checks which thread counts as the main one and what is reported along the way. The recorded
 * thread and the logger are process-wide, so the fixture resets both around each test. The first
 * tracker fixes the answer; later trackers only add console lines.
 */
#include "src/common/logging/main_thread_tracker.h"

#include <gtest/gtest.h>

#include <thread>

#include "logging_test_support.h"
#include "src/common/logging/vimo_logger.h"
#include "tests/support/log_capture.h"

namespace {

using engine::LogKind;
using VimoUtils::Common::Logging::VIMOLogger;
using VimoUtils::Common::ThreadTracker::MainThreadTracker;

class MainThreadTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        VIMOLogger::ResetForTests();
        MainThreadTracker::ResetForTests();
    }
    void TearDown() override {
        MainThreadTracker::ResetForTests();
        VIMOLogger::ResetForTests();
    }
    vimo_test::LogCapture console;
};

TEST_F(MainThreadTrackerTest, AssumesMainThreadWithAWarningBeforeAnyTracker) {
    EXPECT_TRUE(MainThreadTracker::IsMainThread());
    // The guess costs exactly one warning and records no thread.
    ASSERT_EQ(console.lines().size(), 1u);
    EXPECT_EQ(console.lines()[0].kind, LogKind::Warning);
    EXPECT_FALSE(MainThreadTracker::MainThread());
}

TEST_F(MainThreadTrackerTest, FirstTrackerRecordsItsThreadAndLaterOnesReport) {
    MainThreadTracker first;
    EXPECT_TRUE(MainThreadTracker::IsMainThread());
    EXPECT_EQ(MainThreadTracker::MainThread(), std::this_thread::get_id());
    EXPECT_TRUE(console.lines().empty());

    MainThreadTracker again;
    // Starts as true, so the later false can only come from the thread, which join() has finished.
    bool otherIsMain = true;
    std::thread([&] {
        otherIsMain = MainThreadTracker::IsMainThread();
        MainThreadTracker elsewhere;
    }).join();
    EXPECT_FALSE(otherIsMain);
    const auto lines = console.lines();
    // `first` was silent: `again`, on the same thread, gives the Log line and `elsewhere` the
    // Error.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].kind, LogKind::Log);
    EXPECT_EQ(lines[1].kind, LogKind::Error);
    EXPECT_EQ(MainThreadTracker::MainThread(), std::this_thread::get_id());
}

}  // namespace
