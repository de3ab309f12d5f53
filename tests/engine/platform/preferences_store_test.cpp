#include "engine/platform/preferences_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/platform/atomic_file.h"
#include "engine/platform/testing/temp_folder.h"
#include "tests/support/log_capture.h"

namespace {

namespace fs = std::filesystem;
using engine::platform::PreferencesStore;
using engine::platform::testing::TempFolder;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts directory entries, so a temporary file left behind by a write shows up as a count above
// one.
std::size_t filesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Not derived from std::exception, so a handler for that type on the way out of save() would not
// swallow it.
struct SimulatedCrash {};

// The folder is declared before the file because the file's initializer reads its path. The log
// capture exists before a test body runs, so it also sees warnings logged while a store loads.
class PreferencesStoreTest : public ::testing::Test {
protected:
    TempFolder folder;
    fs::path file = PreferencesStore::fileIn(folder.path());
    vimo_test::LogCapture log;
};

TEST_F(PreferencesStoreTest, ValuesSurviveASaveAndReload) {
    {
        // The inner scope destroys this store, so the values checked below can only come from the
        // file.
        PreferencesStore store(file);
        store.setInt("LOGO_RETRY_COUNT", 2);
        store.setFloat("volume", 0.1f);
        store.setString("OnlineLogger", "on,3f2a");
        store.setString("BLOCK_ANDROID_VIDEO_ERROR", "-1");
        store.setString("latin1", "\xe2t");  // not UTF-8: must not cost the other keys
        ASSERT_TRUE(store.save());
    }
    PreferencesStore store(file);
    EXPECT_EQ(store.getInt("LOGO_RETRY_COUNT"), 2);
    // Compared exactly: the text form on disk must carry enough digits to give back the same
    // float.
    EXPECT_EQ(store.getFloat("volume"), 0.1f);
    EXPECT_EQ(store.getString("OnlineLogger"), "on,3f2a");
    // The default "x" tells a stored "-1" apart from a missing key.
    EXPECT_EQ(store.getString("BLOCK_ANDROID_VIDEO_ERROR", "x"), "-1");
    EXPECT_TRUE(store.hasKey("latin1"));
    EXPECT_EQ(log.count(engine::LogKind::Warning), 0u);
}

TEST_F(PreferencesStoreTest, DefaultsForMissingKeysAndOtherTypes) {
    PreferencesStore store(file);
    store.setInt("count", 3);
    store.setString("text", "7");
    EXPECT_EQ(store.getInt("absent", 9), 9);
    // Types are not converted into each other: an int read as a float or string gives the default,
    // and the text "7" is not parsed as a number.
    EXPECT_EQ(store.getFloat("count", 1.5f), 1.5f);
    EXPECT_EQ(store.getString("count", "d"), "d");
    EXPECT_EQ(store.getInt("text", -1), -1);
    // NaN has no JSON representation; setting it leaves the key absent.
    store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(store.hasKey("nan"));
}

TEST_F(PreferencesStoreTest, DeleteKeyAndDeleteAll) {
    PreferencesStore store(file);
    store.setInt("a", 1);
    store.setInt("b", 2);
    store.deleteKey("a");
    store.deleteKey("never-there");
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_TRUE(store.hasKey("b"));
    store.deleteAll();
    EXPECT_FALSE(store.hasKey("b"));
    ASSERT_TRUE(store.save());
    EXPECT_FALSE(PreferencesStore(file).hasKey("b"));
}

TEST_F(PreferencesStoreTest, NothingReachesDiskWithoutSave) {
    // The temporary store dies at the end of this statement, which shows that destruction does not
    // save.
    PreferencesStore(file).setInt("a", 1);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(PreferencesStore(file).hasKey("a"));
}

TEST_F(PreferencesStoreTest, CrashBeforeRenameKeepsTheOldContent) {
    {
        PreferencesStore store(file);
        store.setInt("LOGO_RETRY_COUNT", 1);
        ASSERT_TRUE(store.save());
    }
    const std::string before = readFile(file);

    fs::path temporary;
    // Runs the real atomic writer with a hook that is called once the temporary file is complete
    // but before it is renamed. Throwing there stops the write at the last moment when the old
    // file is still in place.
    PreferencesStore store(file, [&](const fs::path& f, std::string_view bytes) {
        return engine::platform::writeFileAtomically(
            f, bytes, {[&](const fs::path& temp) {
                temporary = temp;
                EXPECT_EQ(temp.parent_path(), f.parent_path());  // same folder, so the rename is atomic
                EXPECT_NE(readFile(temp).find("LOGO_RETRY_COUNT\": 2"), std::string::npos);  // complete before rename
                throw SimulatedCrash{};
            }});
    });
    store.setInt("LOGO_RETRY_COUNT", 2);
    EXPECT_THROW(store.save(), SimulatedCrash);

    EXPECT_FALSE(temporary.empty());
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(PreferencesStore(file).getInt("LOGO_RETRY_COUNT"), 1);
    // Only the original file is left, so the temporary one was removed while the exception
    // unwound.
    EXPECT_EQ(filesIn(folder.path()), 1u);
}

TEST_F(PreferencesStoreTest, FailedWriteIsReportedAndKeepsTheOldFile) {
    {
        PreferencesStore store(file);
        store.setInt("a", 1);
        ASSERT_TRUE(store.save());
    }
    // This writer fails without touching the disk; save() must turn its error code into a false
    // result and one warning.
    PreferencesStore store(
        file, [](const fs::path&, std::string_view) { return std::make_error_code(std::errc::no_space_on_device); });
    store.setInt("a", 2);
    EXPECT_FALSE(store.save());
    EXPECT_EQ(log.count(engine::LogKind::Warning), 1u);
    EXPECT_EQ(PreferencesStore(file).getInt("a"), 1);
}

TEST_F(PreferencesStoreTest, HandEditedValuesOfOtherKindsOrRangesReadAsDefaults) {
    // 4294967296 is 2^32 and does not fit a 32-bit int. 18446744073709551611 is 2^64 - 5, which
    // would become -5 if it were wrapped to a signed value, so the expected 7 proves a real range
    // check. Lists and booleans are not kinds the store holds, so their keys count as absent.
    std::ofstream(file)
        << R"({"big": 4294967296, "negative": -5, "huge": 18446744073709551611, "list": [1], "flag": true})";
    PreferencesStore store(file);
    EXPECT_EQ(store.getInt("big", 7), 7);
    EXPECT_EQ(store.getInt("negative", 7), -5);
    EXPECT_EQ(store.getInt("huge", 7), 7);
    EXPECT_FALSE(store.hasKey("list"));
    EXPECT_FALSE(store.hasKey("flag"));
}

TEST_F(PreferencesStoreTest, CorruptFileIsReportedOnceAndTreatedAsEmpty) {
    // The three inputs are a truncated object, valid JSON whose top level is not an object, and
    // bytes that are not JSON at all. In the first, "a" is already complete, yet it must not be
    // salvaged.
    for (const char* content : {"{\"a\": 1, \"b\"", "[1, 2]", "\xff\xfe garbage"}) {
        SCOPED_TRACE(content);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
        // The capture keeps lines from earlier rounds of the loop, so each round compares against
        // its own starting count.
        const auto warningsBefore = log.count(engine::LogKind::Warning);
        PreferencesStore store(file);
        EXPECT_FALSE(store.hasKey("a"));
        EXPECT_EQ(store.getInt("a", 5), 5);
        EXPECT_EQ(log.count(engine::LogKind::Warning), warningsBefore + 1);
        store.setInt("a", 3);
        ASSERT_TRUE(store.save());
        EXPECT_EQ(PreferencesStore(file).getInt("a"), 3);
        EXPECT_EQ(log.count(engine::LogKind::Warning), warningsBefore + 1);
    }
}

// Opening a FIFO for reading waits for a writer; the store must not wait, the program would hang
// before its first log line.
TEST_F(PreferencesStoreTest, AFifoInPlaceOfTheFileIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    std::atomic<bool> loaded{false};
    std::unique_ptr<PreferencesStore> store;
    std::thread loader([&] {
        store = std::make_unique<PreferencesStore>(file);
        loaded = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!loaded && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Noted before the loader is freed, because freeing it lets it set the flag and would hide the
    // wait.
    const bool waited = !loaded;
    // With O_NONBLOCK this open returns at once even if no reader is there, so the rescue itself
    // cannot hang.
    if (waited) ::close(::open(file.c_str(), O_WRONLY | O_NONBLOCK));  // a writer that closes at once frees it
    // Must come before the assertion below: a failed ASSERT returns from the test, and destroying
    // a thread that is still joinable ends the program.
    loader.join();
    ASSERT_FALSE(waited) << "the store waited on the FIFO";
    const auto lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        return line.kind == engine::LogKind::Warning && line.text.find("not a regular file") != std::string::npos;
    }));
    store->setInt("a", 1);
    ASSERT_TRUE(store->save());
    // Saving replaced the FIFO with a regular file rather than writing into it.
    EXPECT_TRUE(fs::is_regular_file(file));
}

TEST(AtomicFile, ReplacesContentOpenToItsOwnerOnly) {
    TempFolder folder;
    const fs::path file = folder / "settings.sav";
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    ASSERT_FALSE(engine::platform::writeFileAtomically(file, "first"));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, ownerOnly);
    // A replaced file open to everyone does not hand its mode on.
    fs::permissions(file, fs::perms::all);
    ASSERT_FALSE(engine::platform::writeFileAtomically(file, std::string("second\0with nul", 15)));
    EXPECT_EQ(readFile(file), std::string("second\0with nul", 15));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, ownerOnly);
    EXPECT_EQ(filesIn(folder.path()), 1u);
    EXPECT_TRUE(engine::platform::writeFileAtomically(folder / "missing" / "x", "data"));
}

// What a kill during a write leaves goes at the next start; a write still running, another
// program's file and anything not named as a temporary copy stay.
TEST(AtomicFile, LeftoverTemporaryFilesOfDeadWritesAreRemoved) {
    TempFolder folder;
    for (const char* name : {".a.sav.Ab12Cd", ".b.sav.zzzzzz", ".a.sav.running", ".other.txt.Ab12Cd", "a.sav",
                             ".a.sav.short", ".a.sav.Ab12C!", ".a.sav.Ab12Cd.bak"})
        std::ofstream(folder / name) << "copy";
    fs::create_directory(folder / ".c.sav.folder");
    const int running = ::open((folder / ".a.sav.running").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);  // as a live writer holds it

    const auto removed = engine::platform::removeLeftoverTemporaryFiles(
        folder.path(), [](std::string_view target) { return target.ends_with(".sav"); });
    ::close(running);
    EXPECT_EQ(removed, 2u);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path())) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".a.sav.Ab12C!", ".a.sav.Ab12Cd.bak", ".a.sav.running", ".a.sav.short",
                                              ".c.sav.folder", ".other.txt.Ab12Cd", "a.sav"}));
}

// The sweep and the writes race: every write still lands, and nothing is left over.
TEST(AtomicFile, WritesRunningBesideASweepAllLand) {
    TempFolder folder;
    std::atomic<bool> writing{true};
    std::thread sweeper([&] {
        while (writing)
            engine::platform::removeLeftoverTemporaryFiles(folder.path(), [](std::string_view) { return true; });
    });
    for (int i = 0; i < 300; ++i)
        ASSERT_FALSE(engine::platform::writeFileAtomically(folder / "a.sav", std::to_string(i))) << i;
    writing = false;
    sweeper.join();
    EXPECT_EQ(readFile(folder / "a.sav"), "299");
    EXPECT_EQ(filesIn(folder.path()), 1u);
}

TEST_F(PreferencesStoreTest, OpeningTheStoreRemovesItsOwnLeftoverTemporaryFiles) {
    std::ofstream(file.parent_path() / ".preferences.json.Xy12Zw") << "{}";
    std::ofstream(file.parent_path() / ".Settings.sav.Xy12Zw") << "copy";  // the data layer's to sweep
    PreferencesStore store(file);
    EXPECT_FALSE(fs::exists(file.parent_path() / ".preferences.json.Xy12Zw"));
    EXPECT_TRUE(fs::exists(file.parent_path() / ".Settings.sav.Xy12Zw"));
}

}  // namespace
