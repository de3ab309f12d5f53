/*
 * Follows messages through the static logging facade to the console and to registered sinks.
 * Messages enter either by a direct VIMOLogger call or as a console line the facade captures, and
 * both end in the RecordingLogger that SetUp registers. The facade is one shared instance, so each
 * test starts from a reset one holding the default logger and that sink. The last two tests put
 * the facade under several threads at once.
 */
#include "src/common/logging/vimo_logger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "logging_test_support.h"
#include "recording_logger.h"
#include "src/common/logging/filtered_logger.h"
#include "tests/support/log_capture.h"

namespace {

using namespace VimoUtils::Common::Logging;
using engine::ConsoleLog;
using engine::LogKind;
using logging_test::Received;
using logging_test::RecordingLogger;

class VIMOLoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        VIMOLogger::ResetForTests();
        VIMOLogger::RegisterLogger(sink);
    }
    // Without this reset the sink would stay registered in the shared facade and hear the next
    // test's messages.
    void TearDown() override { VIMOLogger::ResetForTests(); }

    vimo_test::LogCapture console;
    std::shared_ptr<RecordingLogger> sink = std::make_shared<RecordingLogger>();
};

TEST_F(VIMOLoggerTest, DirectMessageReachesConsoleAndSinksOnceEach) {
    VIMOLogger::Log("x", "NET");
    EXPECT_EQ(console.lines(), (std::vector<vimo_test::LogCapture::Line>{{LogKind::Log, "[NET] x"}}));
    EXPECT_EQ(sink->received(), (std::vector<Received>{{"Log", {"NET"}, "x"}}));
}

TEST_F(VIMOLoggerTest, EachStaticFormReachesTheMatchingOperation) {
    // Any distinct address will do as a context: the test only compares the pointer and never
    // reads through it.
    const auto* scene = reinterpret_cast<LogContext>(&console);
    VIMOLogger::LogError("e", Tags{"A", "B"});
    VIMOLogger::LogWarning("w", scene, "T");
    VIMOLogger::Log(7);
    VIMOLogger::LogException(std::runtime_error("boom"), scene);
    VIMOLogger::LogException(nullptr, "T");
    // Five calls give five records, in call order. The number 7 arrives as text, an exception as
    // its type and message, and a null exception as empty text with its tag kept.
    EXPECT_EQ(sink->received(), (std::vector<Received>{{"Error", {"A", "B"}, "e"},
                                                       {"Warning", {"T"}, "w", scene},
                                                       {"Log", {}, "7"},
                                                       {"Exception", {}, "std::runtime_error: boom", scene},
                                                       {"Exception", {"T"}, ""}}));
    // One line fewer than the sink received: the null exception prints nothing. Tags become
    // bracketed prefixes, so A and B give "[A][B] e".
    EXPECT_EQ(console.lines(),
              (std::vector<vimo_test::LogCapture::Line>{{LogKind::Error, "[A][B] e"},
                                                        {LogKind::Warning, "[T] w"},
                                                        {LogKind::Log, "7"},
                                                        {LogKind::Exception, "std::runtime_error: boom"}}));
}

TEST_F(VIMOLoggerTest, CapturedConsoleLinesReachOnlyTheSinksThatTakeThem) {
    struct Case {
        LogKind kind;
        Received expected;
    };
    // Captured lines carry no tags of their own, so the kind supplies one, except for plain logs,
    // which stay untagged. Assert and Exception both arrive through the Error operation and differ
    // only by tag.
    const std::vector<Case> cases = {{LogKind::Error, {"Error", {"ERROR"}, "m"}},
                                     {LogKind::Assert, {"Error", {"ASSERT"}, "m"}},
                                     {LogKind::Warning, {"Warning", {"WARNING"}, "m"}},
                                     {LogKind::Log, {"Log", {}, "m"}},
                                     {LogKind::Exception, {"Error", {"EXCEPTION"}, "m"}}};
    std::vector<Received> expected;
    for (const auto& c : cases) {
        ConsoleLog::write(c.kind, "m", "stack");
        expected.push_back(c.expected);
    }
    EXPECT_EQ(sink->received(), expected);
    // Nothing was written back to the console by its own sink.
    EXPECT_EQ(console.lines().size(), cases.size());
}

TEST_F(VIMOLoggerTest, UnknownConsoleKindIsRefused) {
    // 99 matches no LogKind; the write must throw instead of passing the line on under some
    // default kind.
    EXPECT_THROW(ConsoleLog::write(static_cast<LogKind>(99), "m"), std::out_of_range);
}

TEST_F(VIMOLoggerTest, RegistrationAndRemovalReportMisuse) {
    // SetUp has already registered this sink, so the second attempt is reported and the count
    // stays at two: the default logger and the sink.
    VIMOLogger::RegisterLogger(sink);
    EXPECT_EQ(console.count({LogKind::Error, "Logger already registered"}), 1u);
    EXPECT_EQ(VIMOLogger::Instance().Loggers().size(), 2u);

    EXPECT_THROW(VIMOLogger::RemoveLogger(nullptr), std::invalid_argument);
    // A logger that was never registered only earns a warning, while null, just above, throws.
    VIMOLogger::RemoveLogger(std::make_shared<RecordingLogger>());
    EXPECT_EQ(console.count({LogKind::Warning, "Logger not registered"}), 1u);

    VIMOLogger::RemoveLogger(sink);
    VIMOLogger::RemoveLogger<DefaultLogger>();
    EXPECT_EQ(console.count({LogKind::Warning, "Removing default logger"}), 2u);
    EXPECT_TRUE(VIMOLogger::Instance().Loggers().empty());
    // With no logger left, a message is dropped without an error. The count is compared with its
    // earlier value because the sink may already hold reports from the steps above.
    const auto before = sink->received().size();
    VIMOLogger::Log("unheard");
    EXPECT_EQ(sink->received().size(), before);
}

TEST_F(VIMOLoggerTest, FilteredSinkTakesMessagesWithOneOfItsTags) {
    // Only CanHandle is under test, so the logging operations are empty.
    struct Filtered : FilteredLogger {
        using FilteredLogger::FilteredLogger;
        void LogError(const Tags&, const MessageText&) override {}
        void LogError(const Tags&, const MessageText&, LogContext) override {}
        void LogException(const Tags&, const LoggedException&) override {}
        void LogException(const Tags&, const LoggedException&, LogContext) override {}
        void LogWarning(const Tags&, const MessageText&) override {}
        void LogWarning(const Tags&, const MessageText&, LogContext) override {}
        void Log(const Tags&, const MessageText&) override {}
        void Log(const Tags&, const MessageText&, LogContext) override {}
    };
    const Filtered onlyA(Tags{"A"});
    // One shared tag is enough, whatever its position. Untagged messages are refused, and so is
    // "a", because tags are compared by case.
    EXPECT_TRUE(onlyA.CanHandle({"B", "A"}, false));
    EXPECT_TRUE(onlyA.CanHandle({"A"}, true));
    EXPECT_FALSE(onlyA.CanHandle({}, false));
    EXPECT_FALSE(onlyA.CanHandle({"a"}, false));
    EXPECT_EQ(console.count({LogKind::Error, "You created a FilteredLogger that can handle no tags!"}), 0u);

    // The report about an empty tag set comes from construction: the count was still zero after
    // `onlyA` and is one here after a single CanHandle call that is simply refused.
    const Filtered none(Tags{});
    EXPECT_FALSE(none.CanHandle({"A"}, false));
    EXPECT_EQ(console.count({LogKind::Error, "You created a FilteredLogger that can handle no tags!"}), 1u);
}

TEST_F(VIMOLoggerTest, ThrowingSinkStopsTheFanOutAndReachesTheCaller) {
    struct Throwing : RecordingLogger {
        void Log(const Tags&, const MessageText&) override { throw std::runtime_error("sink"); }
    };
    // The sink is taken out and registered again behind the throwing one. Left in front, it would
    // receive the message before the exception and the final check would fail.
    VIMOLogger::RemoveLogger(sink);
    VIMOLogger::RegisterLogger(std::make_shared<Throwing>());
    VIMOLogger::RegisterLogger(sink);
    EXPECT_THROW(VIMOLogger::Log("m"), std::runtime_error);
    EXPECT_TRUE(sink->received().empty());
}

TEST_F(VIMOLoggerTest, FirstUseFromManyThreadsCreatesOneFacade) {
    // SetUp has already created the facade by registering the sink; without this reset the threads
    // would not race for its first use.
    VIMOLogger::ResetForTests();
    std::vector<VIMOLogger*> seen(8);
    std::vector<std::thread> threads;
    // Each thread writes only its own slot, so the vector needs no lock. The index is captured by
    // value because the loop goes on changing it.
    for (std::size_t t = 0; t < seen.size(); ++t) threads.emplace_back([&, t] { seen[t] = &VIMOLogger::Instance(); });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), seen.front()), 8);
    // The reset also dropped the fixture's sink, which leaves the default logger alone.
    EXPECT_EQ(VIMOLogger::Instance().Loggers().size(), 1u);
}

TEST_F(VIMOLoggerTest, ThreadsMayLogWhileSinksAreRegistered) {
    constexpr int THREADS = 4;
    std::atomic<bool> stop{false};
    std::atomic<int> logged{0};
    std::vector<std::thread> loggers;
    for (int t = 0; t < THREADS; ++t) {
        loggers.emplace_back([&] {
            // The flag is read only between rounds, so a thread always completes its pair of one
            // direct and one captured message. The equal counts at the end rely on this.
            while (!stop.load()) {
                VIMOLogger::Log("busy", "T");
                ConsoleLog::log("captured");
                // Counted after both messages, so the counter never runs ahead of what was logged.
                logged.fetch_add(1);
            }
        });
    }
    // The churn goes on until the threads have logged a good while during it, however they are scheduled.
    for (int i = 0; i < 200 || logged.load() < 50 * THREADS; ++i) {
        auto extra = std::make_shared<RecordingLogger>();
        VIMOLogger::RegisterLogger(extra);
        VIMOLogger::RemoveLogger(extra);
        // Past the 200 rounds the loop only waits for the counter, so it gives up its time slice
        // to the logging threads.
        if (i >= 200) std::this_thread::yield();
    }
    stop = true;
    for (auto& thread : loggers) thread.join();
    EXPECT_EQ(VIMOLogger::Instance().Loggers().size(), 2u);
    const auto received = sink->received();
    // At least 50 * 4 = 200 rounds were counted, each with two messages, so 400 records or more.
    EXPECT_GE(received.size(), 2u * 50 * THREADS);
    // The sink stayed registered throughout: nothing of either kind was lost to the churn.
    const auto busy = std::count(received.begin(), received.end(), Received{"Log", {"T"}, "busy"});
    EXPECT_EQ(busy, std::count(received.begin(), received.end(), Received{"Log", {}, "captured"}));
    // The two kinds account for everything received: registering and removing the extra sinks sent
    // nothing to this one.
    EXPECT_EQ(static_cast<std::size_t>(2 * busy), received.size());
}

}  // namespace
