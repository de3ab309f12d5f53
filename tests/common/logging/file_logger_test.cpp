/*
 * Drives the file logger against a scratch folder with a fixed clock and stack text, so that file
 * names and whole entries can be compared exactly. A message goes to the general file and also to
 * each registered writer that handles one of its tags. Writers create their file on construction,
 * and a writer that cannot do so reports once on the console and then drops what it is given.
 * Raising the quit event or disposing the logger closes the files, after which messages are
 * ignored.
 */
#include "src/common/logging/file/file_logger.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <stdexcept>

#include "logging_test_support.h"
#include "src/common/logging/common_tags.h"
#include "src/common/logging/file/log_file_name.h"
#include "test_writers.h"
#include "tests/support/log_capture.h"

namespace {

using namespace VimoUtils::Common::Logging;
using namespace VimoUtils::Common::Logging::File;
using namespace logging_test;
using engine::LogKind;

// Loggers are locals of the tests, so they are destroyed before the folder and the quit event they
// were given.
class FileLoggerTest : public ::testing::Test {
protected:
    fs::path GeneralPath(int suffix = 0) const { return folder.path() / LogFileName("GENERAL", FIXED_START, suffix); }
    std::string General(int suffix = 0) const { return ReadFile(GeneralPath(suffix)); }
    // Reduces the general file to the first line of each entry, leaving out the stack text.
    std::vector<std::string> GeneralHeads() const {
        std::vector<std::string> heads;
        for (const auto& entry : SplitEntries(General())) heads.push_back(FirstLine(entry));
        return heads;
    }

    vimo_test::LogCapture console;
    ScratchFolder folder;
    engine::Event<> quitting;
};

TEST_F(FileLoggerTest, WritesTheExactEntryForEachKindAndTagCombination) {
    struct Case {
        std::function<void(FileLogger&)> log;
        std::string head;  // empty: nothing written
    };
    // Tags are upper-cased, and the kind's label goes in front unless the tags already hold it. A
    // null message is written as "null", while a null exception writes nothing.
    const std::vector<Case> cases = {
        {[](FileLogger& f) { f.Log(Tags{}, "plain"); }, "[07-05-09]plain"},
        {[](FileLogger& f) { f.Log("net", "x"); }, "[07-05-09][NET] x"},
        {[](FileLogger& f) { f.Log(Tags{"A"}, nullptr); }, "[07-05-09][A] null"},
        {[](FileLogger& f) { f.LogError("NET", "connection refused"); }, "[07-05-09][ERROR][NET] connection refused"},
        {[](FileLogger& f) { f.LogError("ERROR", "once"); }, "[07-05-09][ERROR] once"},
        {[](FileLogger& f) { f.LogError(Tags{}, "bare", nullptr); }, "[07-05-09][ERROR] bare"},
        {[](FileLogger& f) {
             f.LogWarning(Tags{"a", "b"}, "w");
         },
         "[07-05-09][WARNING][A][B] w"},
        {[](FileLogger& f) { f.LogWarning(Tags{"WARNING"}, "w"); }, "[07-05-09][WARNING] w"},
        {[](FileLogger& f) { f.LogException("X", std::runtime_error("boom")); },
         "[07-05-09][EXCEPTION][X] std::runtime_error: boom"},
        {[](FileLogger& f) { f.LogException("X", nullptr); }, ""},
    };
    // One logger takes all cases, so the comparison also covers the order of entries and the blank
    // line between them.
    FileLogger files(FixedEnvironment(folder.path()));
    std::string expected;
    for (const auto& c : cases) {
        c.log(files);
        if (!c.head.empty()) expected += c.head + "\n" + FIXED_STACK_TEXT + "\n\n";
    }
    EXPECT_EQ(General(), expected);
    EXPECT_TRUE(console.lines().empty());
}

TEST_F(FileLoggerTest, AddTagPutsANewTagInFrontOnce) {
    EXPECT_EQ(FileLogger::AddTag({}, "ERROR"), (Tags{"ERROR"}));
    EXPECT_EQ(FileLogger::AddTag({"X"}, "ERROR"), (Tags{"ERROR", "X"}));
    // A tag already present keeps its place, and a blank tag is ignored.
    EXPECT_EQ(FileLogger::AddTag({"X", "ERROR"}, "ERROR"), (Tags{"X", "ERROR"}));
    EXPECT_EQ(FileLogger::AddTag({"X"}, " "), (Tags{"X"}));
}

TEST_F(FileLoggerTest, StartsInTheSameSecondTakeTheNextSuffix) {
    FileLogger first(FixedEnvironment(folder.path()));
    // The first logger's file exists already, though still empty, so its name counts as taken and
    // the second moves on to suffix 1.
    FileLogger second(FixedEnvironment(folder.path()));
    EXPECT_EQ(first.DefaultFileWriter()->FullFilePath(), GeneralPath());
    EXPECT_EQ(second.DefaultFileWriter()->FullFilePath(), GeneralPath(1));
    second.Log(Tags{}, "second");
    EXPECT_TRUE(General().empty());
    EXPECT_EQ(FirstLine(General(1)), "[07-05-09]second");
}

// Entries carry what the program was given, so other users of the machine may not read them.
TEST_F(FileLoggerTest, LogFilesAreReadableByTheOwnerOnly) {
    // This mask would let group and others read a new file, so the tighter permissions must come
    // from the writer itself. The mask belongs to the whole process and is put back as soon as the
    // constructor has created the file.
    const mode_t before = ::umask(022);
    FileLogger files(FixedEnvironment(folder.path()));
    ::umask(before);
    EXPECT_EQ(fs::status(GeneralPath()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FileLoggerTest, NoFreeNameLeavesTheWriterSilent) {
    // Every suffix up to and including the maximum is occupied, so the search runs out of names.
    for (int suffix = 0; suffix <= MAX_NAME_SUFFIX; ++suffix) std::ofstream(GeneralPath(suffix)) << "taken";
    // Pruning would make room, so this writer does not prune.
    LogFileEnvironment environment = FixedEnvironment(folder.path());
    struct NoGuard : TagWriter {
        explicit NoGuard(const LogFileEnvironment& e) : TagWriter(e, "GENERAL", {{"T"}}) { CreateFile(); }
    };
    NoGuard writer(environment);
    EXPECT_FALSE(writer.IsUsable());
    EXPECT_EQ(console.count({LogKind::Warning, "Failed to find available file name (GENERAL)"}), 1u);
    // The failed creation was already reported, so the write adds no second line and leaves the
    // existing files as they were.
    writer.Write("dropped");
    EXPECT_EQ(General(10), "taken");
    EXPECT_EQ(console.lines().size(), 1u);
}

TEST_F(FileLoggerTest, KeepsTenOwnFilesAndSparesOtherWritersFiles) {
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 30);
    std::vector<std::string> own;
    for (int day = 1; day <= 12; ++day) {
        char name[64];
        std::snprintf(name, sizeof name, "GENERAL_%02d-01-2026-10-00-00.log", day);
        own.push_back(name);
        std::ofstream(folder.path() / name) << "old";
        // The files are an hour apart in age, day 1 the oldest, so which ones must go is certain.
        fs::last_write_time(folder.path() / name, old + std::chrono::hours(day));
    }
    // These share part of the name or the extension but do not match the general file's name
    // pattern. They are older than all the numbered files, so pruning by age alone would take them
    // first.
    const std::vector<std::string> others = {"GENERAL_EXTRA_01-01-2020-00-00-00.log",
                                             "OLDGENERAL_01-01-2020-00-00-00.log", "GENERAL_notes.log", "notes.log"};
    for (const auto& name : others) {
        std::ofstream(folder.path() / name) << "other";
        fs::last_write_time(folder.path() / name, old);
    }

    FileLogger files(FixedEnvironment(folder.path()));

    // The new file counts towards the ten: days 4 to 12 are nine files, plus the one just created,
    // so days 1 to 3 are removed.
    std::vector<std::string> expected(own.begin() + 3, own.end());
    expected.push_back(LogFileName("GENERAL", FIXED_START, 0));
    expected.insert(expected.end(), others.begin(), others.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FileNames(folder.path()), expected);
}

TEST_F(FileLoggerTest, CustomWriterTakesItsTagsOnceBesideTheGeneralFile) {
    FileLogger files(FixedEnvironment(folder.path(), &quitting));
    ASSERT_TRUE(files.RegisterWriter<NetWriter>());
    const fs::path netFile = folder.path() / LogFileName("NETWORK", FIXED_START, 0);

    // NetWriter handles both tags, yet the message must reach its file once, not once for each
    // matching tag.
    files.Log(Tags{"A", "B"}, "both");
    files.Log(Tags{"C"}, "general only");
    EXPECT_EQ(SplitEntries(ReadFile(netFile)).size(), 1u);
    EXPECT_EQ(FirstLine(ReadFile(netFile)), "[07-05-09][A][B] both");
    EXPECT_EQ(GeneralHeads(), (std::vector<std::string>{"[07-05-09][A][B] both", "[07-05-09][C] general only"}));

    // A writer type can be registered once and removed once, and the default writer cannot be
    // removed at all.
    EXPECT_FALSE(files.RegisterWriter<NetWriter>());
    EXPECT_TRUE(files.RemoveWriter<NetWriter>());
    EXPECT_FALSE(files.RemoveWriter<NetWriter>());
    EXPECT_FALSE(files.RemoveWriter<DefaultFileWriter>());
    files.Log(Tags{"A"}, "after removal");
    EXPECT_EQ(SplitEntries(ReadFile(netFile)).size(), 1u);
    // The removed writer is gone, and with it its quit subscription.
    EXPECT_EQ(quitting.size(), 1u);
}

TEST_F(FileLoggerTest, RefusedWritersAreReported) {
    FileLogger files(FixedEnvironment(folder.path()));
    EXPECT_FALSE(files.RegisterWriter<DefaultFileWriter>());
    EXPECT_EQ(console.count({LogKind::Error, "DefaultFileWriter cannot be registered"}), 1u);
    EXPECT_FALSE(files.RegisterWriter<UntaggedWriter>());
    EXPECT_EQ(console.count({LogKind::Warning, "Custom file writers must have non null HandledTags"}), 1u);

    const std::string* noName = nullptr;
    const std::string name = "SAVE_FILE";
    // The factory receives the argument given to RegisterWriter first and the logger's environment
    // after it.
    const auto make = [](const std::string* n, const LogFileEnvironment& e) {
        return std::make_shared<NamedWriter>(n, e);
    };
    // A writer with a null name is refused, and the refusal does not stop the same type from
    // registering later with a real name.
    EXPECT_FALSE(files.RegisterWriter<NamedWriter>(noName, make));
    EXPECT_TRUE(files.RegisterWriter<NamedWriter>(&name, make));
    files.Log(CommonTags::FILE_TAG, "Flushing");
    EXPECT_EQ(FirstLine(ReadFile(folder.path() / LogFileName("SAVE_FILE", FIXED_START, 0))),
              "[07-05-09][SAVE_FILE] Flushing");
}

TEST_F(FileLoggerTest, UnopenedOrMisplacedWritersStaySilent) {
    // This writer has not called CreateFile, so its write is reported as an error instead of
    // reaching a file.
    UnopenedWriter late(FixedEnvironment(folder.path()));
    late.Write("too early");
    EXPECT_EQ(console.count({LogKind::Error, "CreateFile should be called before Write (LATE)"}), 1u);

    // A name of only spaces counts as empty, so no file is created.
    struct Blank : TagWriter {
        explicit Blank(const LogFileEnvironment& e) : TagWriter(e, " ", {{"T"}}) { CreateFile(); }
    };
    EXPECT_FALSE(Blank(FixedEnvironment(folder.path())).IsUsable());
    EXPECT_EQ(console.count({LogKind::Warning, "BaseFileName or FolderPath is null or empty ( )"}), 1u);

    // A folder cannot be created below a regular file, so creation fails. The logger is still
    // constructed, and logging to it must not throw.
    std::ofstream(folder.path() / "plain_file") << "not a folder";
    FileLogger files(FixedEnvironment(folder.path() / "plain_file" / "logs"));
    EXPECT_FALSE(files.DefaultFileWriter()->IsUsable());
    EXPECT_EQ(console.count({LogKind::Warning, "Error during file creation (GENERAL)"}), 1u);
    files.Log(Tags{}, "nowhere");
}

TEST_F(FileLoggerTest, QuittingClosesEveryWriter) {
    FileLogger files(FixedEnvironment(folder.path(), &quitting));
    ASSERT_TRUE(files.RegisterWriter<NetWriter>());
    files.Log("A", "before");
    // Each writer listens to the event itself, so one raise closes the general and the network
    // file, and "after" reaches neither.
    quitting.raise();
    files.Log("A", "after");
    EXPECT_TRUE(files.DefaultFileWriter()->IsDisposed());
    EXPECT_EQ(GeneralHeads(), (std::vector<std::string>{"[07-05-09][A] before"}));
    EXPECT_EQ(SplitEntries(ReadFile(folder.path() / LogFileName("NETWORK", FIXED_START, 0))).size(), 1u);
}

TEST_F(FileLoggerTest, DisposeClosesTheFilesOnce) {
    FileLogger files(FixedEnvironment(folder.path()));
    files.Dispose();
    // A second Dispose must do no harm, and a message after it is dropped without reopening the
    // file.
    files.Dispose();
    files.Log(Tags{}, "after");
    EXPECT_TRUE(General().empty());
}

}  // namespace
