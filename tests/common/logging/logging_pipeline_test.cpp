// The facade with its real sinks: console and files together, as start-up wires them.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "logging_test_support.h"
#include "src/common/logging/common_tags.h"
#include "src/common/logging/file/log_file_name.h"
#include "src/common/logging/vimo_logger.h"
#include "test_writers.h"
#include "tests/support/log_capture.h"

namespace logging_test {

// Callers with frames and exported names of their own, so their stacks can be told apart.
__attribute__((noinline)) void WarnThroughTheConsole() {
    engine::ConsoleLog::warning("w");
    // A statement after the call keeps it from becoming a tail call, which would take this
    // function's frame off the stack.
    asm volatile("" ::: "memory");
}
__attribute__((noinline)) void LogThroughTheFacade() {
    VimoUtils::Common::Logging::VIMOLogger::Log("x", "NET");
    asm volatile("" ::: "memory");
}

}  // namespace logging_test

namespace {

using namespace VimoUtils::Common::Logging;
using namespace VimoUtils::Common::Logging::File;
using namespace logging_test;
using engine::ConsoleLog;
using engine::LogKind;

// The logger under test is one static instance, so each test resets it and wires it anew to its
// own folder and quit event.
class LoggingPipelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come first: Init on an instance that is already set up adds nothing,
        // and the sinks would keep an earlier test's folder.
        VIMOLogger::ResetForTests();
        VIMOLogger::Init(Environment());
    }
    // Runs while the folder and the quit event still exist, since fixture members are destroyed
    // only after TearDown.
    void TearDown() override { VIMOLogger::ResetForTests(); }

    // Virtual so that a derived fixture can change the environment; the override takes effect
    // because SetUp calls it, not the constructor.
    virtual LogFileEnvironment Environment() { return FixedEnvironment(folder.path(), &quitting); }
    std::vector<std::string> GeneralHeads() const {
        std::vector<std::string> heads;
        const auto path = folder.path() / LogFileName("GENERAL", FIXED_START, 0);
        for (const auto& entry : SplitEntries(ReadFile(path))) heads.push_back(FirstLine(entry));
        return heads;
    }

    vimo_test::LogCapture console;
    ScratchFolder folder;
    engine::Event<> quitting;
};

TEST_F(LoggingPipelineTest, InitRegistersConsoleThenFilesOnce) {
    // SetUp has already called Init. The repeat must add no sink and create no second file, which
    // would show up as a suffixed name.
    VIMOLogger::Init(Environment());
    const auto sinks = VIMOLogger::Instance().Loggers();
    ASSERT_EQ(sinks.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<DefaultLogger>(sinks[0]));
    EXPECT_EQ(sinks[1], VIMOLogger::Instance().FileLogger());
    EXPECT_EQ(FileNames(folder.path()), (std::vector<std::string>{"GENERAL_18-12-2026-07-05-09.log"}));
}

TEST_F(LoggingPipelineTest, DirectMessageKeepsItsCaseOnTheConsoleAndIsUpperCasedInTheFile) {
    // The facade takes the message first and the tag second, the reverse of the file logger. The
    // line that the console sink prints is not captured again, so the file holds one entry.
    VIMOLogger::Log("x", "net");
    EXPECT_EQ(console.lines(), (std::vector<vimo_test::LogCapture::Line>{{LogKind::Log, "[net] x"}}));
    EXPECT_EQ(GeneralHeads(), (std::vector<std::string>{"[07-05-09][NET] x"}));
}

TEST_F(LoggingPipelineTest, CapturedEngineWarningReachesTheFileOnceAndIsNotEchoed) {
    // The message is already on the console when the facade captures it, so it goes to the files
    // only; passing it to the console sink would print it twice.
    ConsoleLog::warning("w");
    EXPECT_EQ(console.lines(), (std::vector<vimo_test::LogCapture::Line>{{LogKind::Warning, "w"}}));
    EXPECT_EQ(GeneralHeads(), (std::vector<std::string>{"[07-05-09][WARNING] w"}));
}

TEST_F(LoggingPipelineTest, FileWriterRegistrationThroughTheFacade) {
    VIMOLogger::RegisterFileWriter<NetWriter>();
    // The second registration is refused, and so is the second removal below. Both report the same
    // text, hence the count of 2 at the end.
    VIMOLogger::RegisterFileWriter<NetWriter>();
    EXPECT_EQ(console.count({LogKind::Error, "File writer not registered"}), 1u);
    EXPECT_TRUE(VIMOLogger::RemoveFileWriter<NetWriter>());
    EXPECT_FALSE(VIMOLogger::RemoveFileWriter<NetWriter>());
    EXPECT_EQ(console.count({LogKind::Error, "File writer not registered"}), 2u);
    // The facade's own reports reach the general file as captured errors.
    EXPECT_EQ(GeneralHeads(), (std::vector<std::string>{"[07-05-09][ERROR] File writer not registered",
                                                        "[07-05-09][ERROR] File writer not registered"}));
}

TEST_F(LoggingPipelineTest, WriterOnAFullDeviceReportsOnceThenGoesSilent) {
    VIMOLogger::RegisterFileWriter<FullDeviceWriter>();
    // The report names the writer, the system's error and the entry's head that could not be
    // written.
    const std::string report = "Error during file writing (FULL) - No space left on device - [FULL] x";
    VIMOLogger::Log("x", "FULL");
    VIMOLogger::Log("y", "FULL");
    VIMOLogger::LogWarning("z");
    EXPECT_EQ(console.count({LogKind::Warning, report}), 1u);
    // The four lines are x, the report, y and z; the failure on y adds none.
    EXPECT_EQ(console.lines().size(), 4u);
    // The general file takes x before the failing writer does, so the report, captured as a
    // warning, comes second.
    EXPECT_EQ(GeneralHeads(), (std::vector<std::string>{"[07-05-09][FULL] x", "[07-05-09][WARNING] " + report,
                                                        "[07-05-09][FULL] y", "[07-05-09][WARNING] z"}));
}

// The clock stays fixed, so the heads of entries can still be compared exactly.
class ConcurrentLoggingTest : public LoggingPipelineTest {
protected:
    // The real call stack, so its frame cache is shared between the threads too.
    LogFileEnvironment Environment() override { return {folder.path(), &quitting, FixedTime}; }
};

using RealStackLoggingTest = ConcurrentLoggingTest;

// Each entry's stack begins at the code that logged, direct or captured.
TEST_F(RealStackLoggingTest, EntriesStartTheirStackAtTheCaller) {
    logging_test::LogThroughTheFacade();
    logging_test::WarnThroughTheConsole();
    const auto entries =
        SplitEntries(ReadFile(VIMOLogger::Instance().FileLogger()->DefaultFileWriter()->FullFilePath()));
    ASSERT_EQ(entries.size(), 2u);
    // The stack text begins right after the first line break, as the head takes one line.
    const auto stackStart = [](const std::string& entry) { return entry.substr(entry.find('\n') + 1); };
    EXPECT_TRUE(stackStart(entries[0]).starts_with("at logging_test::LogThroughTheFacade()")) << entries[0];
    EXPECT_TRUE(stackStart(entries[1]).starts_with("at logging_test::WarnThroughTheConsole()")) << entries[1];
}

TEST_F(ConcurrentLoggingTest, EightThreadsOfAThousandMessagesGiveIntactEntries) {
    constexpr int THREADS = 8, MESSAGES = 1000;
    // Without the console sink the direct messages go to the files alone.
    VIMOLogger::RemoveLogger<DefaultLogger>();
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([t] {
            const std::string tag = "t" + std::to_string(t);
            for (int m = 0; m < MESSAGES; ++m) {
                // Odd messages go through the facade and even ones through the engine console, so
                // both ways into the file compete for it.
                if (m % 2) {
                    VIMOLogger::Log("message " + std::to_string(m), tag);
                } else {
                    // The tag is part of the text here and already in upper case, which gives the
                    // same form of head as a direct message with the tag t0 to t7.
                    ConsoleLog::log("[T" + std::to_string(t) + "] message " + std::to_string(m));
                }
            }
        });
    }
    // The file is read only after every thread has finished, so no entry can be half written.
    for (auto& thread : threads) thread.join();

    const auto entries =
        SplitEntries(ReadFile(VIMOLogger::Instance().FileLogger()->DefaultFileWriter()->FullFilePath()));
    std::set<std::string> heads;
    std::size_t messages = 0;
    for (const auto& entry : entries) {
        // Checked before the skip below, so it covers the removal warnings as well.
        EXPECT_EQ(entry.find("at VimoUtils::Common::Logging"), std::string::npos) << entry;
        EXPECT_EQ(entry.find("VIMOLogger::Log"), std::string::npos) << entry;
        if (!entry.starts_with("[07-05-09][T")) continue;  // the removal warnings
        ++messages;
        heads.insert(FirstLine(entry));
    }
    EXPECT_EQ(messages, static_cast<std::size_t>(THREADS * MESSAGES));
    // Thread and message number make each head unique: 8000 entries with 8000 different heads mean
    // that none was lost, doubled or mixed with another.
    EXPECT_EQ(heads.size(), messages);
    EXPECT_TRUE(heads.count("[07-05-09][T7] message 999"));
}

}  // namespace
