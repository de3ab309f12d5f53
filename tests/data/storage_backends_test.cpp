/*
 * Runs the file side of the data layer against real folders under the fixture's temp folder:
 * temporary files, packaged assets, the retrying writer, the desktop save back end and the key
 * store. The base fixture installs the storage environment before a test's own members exist. Work
 * that spans frames goes on only while the runner steps the world, so those tests begin an
 * operation, step, and then look at the files, the log and the reports. The key store needs no
 * world, because its calls finish before they return.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/world.h"
#include "src/common/exceptions.h"
#include "src/data/android_secondary_storage.h"
#include "src/data/io_utility.h"
#include "src/data/redundant_file_writer.h"
#include "src/data/standalone_save_file_io.h"
#include "src/data/text_file.h"
#include "tests/data/support/storage_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::LogKind;
using VimoUtils::Data::readTextFile;
using VimoUtils::Data::RedundantFileWriter;
using VimoUtils::Data::IO::IOUtility;

// The unnamed stream is destroyed at the end of the statement, so the text is flushed and the file
// closed before this returns. An existing file is overwritten. The parent folder must exist
// already, because a failed open is silent here.
void touch(const fs::path& file, const std::string& text = "x") { std::ofstream(file, std::ios::binary) << text; }

// A file name that cannot be deleted: a folder that is not empty.
void makeUndeletable(const fs::path& path) {
    fs::create_directories(path);
    // An empty folder could still be removed like a file; this entry inside is what prevents it.
    touch(path / "inside");
}

class TempFileTest : public vimo_test::StorageFixture {
protected:
    // The space query is set through a static function and would outlast the test, so a later one
    // could still be told that 5 bytes are free. Clearing it in the destructor also covers tests
    // that end early.
    ~TempFileTest() override { IOUtility::SetSpaceQueryForTests({}); }
    std::string tempPath(const std::string& name) const { return (dataFolder() / name).string(); }
};

TEST_F(TempFileTest, TempFileNames) {
    EXPECT_EQ(IOUtility::GetTempFolder(), dataFolder().string() + "/");
    EXPECT_EQ(IOUtility::GetTempFile("mp4"), tempPath("vimo_tmp.mp4"));
    // The dot before the extension is optional: "mp4" and ".mp4" lead to the same name.
    EXPECT_EQ(IOUtility::GetTempFile(".mp4"), tempPath("vimo_tmp.mp4"));

    // Asking for a name deletes an old file that holds it. Two requests for the same extension
    // therefore return the same path, and the second removes what was written after the first.
    touch(dataFolder() / "vimo_tmp.mp4");
    EXPECT_EQ(IOUtility::GetTempFile("mp4"), tempPath("vimo_tmp.mp4"));
    EXPECT_FALSE(fs::exists(dataFolder() / "vimo_tmp.mp4"));

    // If the old file cannot be deleted, an error is logged and numbered names follow: first "0+",
    // then "1+" once that is blocked as well.
    makeUndeletable(dataFolder() / "vimo_tmp.mp4");
    EXPECT_EQ(IOUtility::GetTempFile("mp4"), tempPath("vimo_tmp0+.mp4"));
    EXPECT_TRUE(logged(LogKind::Error, "Could not delete old temp...."));
    makeUndeletable(dataFolder() / "vimo_tmp0+.mp4");
    EXPECT_EQ(IOUtility::GetTempFile("mp4"), tempPath("vimo_tmp1+.mp4"));
}

TEST_F(TempFileTest, GivesUpAfterFiftyUndeletableNames) {
    makeUndeletable(dataFolder() / "vimo_tmp.ogg");
    // The plain name and the numbers 0 to 48 make 50 blocked names. "vimo_tmp49+.ogg" would be
    // free, but the search ends before it and returns no name.
    for (int n = 0; n < 49; ++n) makeUndeletable(dataFolder() / ("vimo_tmp" + std::to_string(n) + "+.ogg"));
    EXPECT_EQ(IOUtility::GetTempFile("ogg"), std::nullopt);
    std::istringstream source("data");
    try {
        // Without a name to write to, the missing value becomes an IOException here, so callers of
        // the writing function never receive an empty path.
        IOUtility::WriteToTempFile(&source, 0, "ogg");
        FAIL();
    } catch (const VimoUtils::IOException& error) {
        EXPECT_STREQ(error.what(), "Could not delete old temp file or use new one withing reason!");
    }
}

TEST_F(TempFileTest, WritesTheWholeSourceWhenThereIsSpace) {
    // Ten bytes more than one copy block, so a copy that stopped after the first block would show
    // in the file size.
    const std::vector<std::uint8_t> bytes(IOUtility::kCopyBlockSize + 10, 0x5a);
    const std::string path = IOUtility::WriteToTempFile(bytes, "bin");
    EXPECT_EQ(path, tempPath("vimo_tmp.bin"));
    EXPECT_EQ(fs::file_size(path), bytes.size());

    std::istringstream partlyRead("0123456789");
    partlyRead.seekg(4);  // the length is what is left, yet the copy starts from the beginning
    IOUtility::WriteToTempFile(&partlyRead, 0, "txt");
    EXPECT_EQ(readTextFile(dataFolder() / "vimo_tmp.txt"), "0123456789");

    EXPECT_THROW(IOUtility::WriteToTempFile(nullptr, 0, "txt"), VimoUtils::ArgumentNullException);
    EXPECT_GT(IOUtility::GetAvailableSpace(), 0);
}

TEST_F(TempFileTest, RefusesASourceLargerThanTheFreeSpace) {
    const std::vector<std::uint8_t> tenBytes(10, 1);
    // Returning true means that the figure is valid. Ten bytes against 5 free ones must be
    // refused, and no temp file may remain afterwards.
    IOUtility::SetSpaceQueryForTests([](const std::string&, std::int64_t& free) {
        free = 5;
        return true;
    });
    try {
        IOUtility::WriteToTempFile(tenBytes, "bin");
        FAIL();
    } catch (const VimoUtils::IOException& error) {
        EXPECT_STREQ(error.what(), "Not enough space on device!");
    }
    EXPECT_FALSE(fs::exists(dataFolder() / "vimo_tmp.bin"));

    // Returning false means that the free space is unknown. It then counts as the largest 64-bit
    // value, so the same ten bytes are written instead of being refused.
    IOUtility::SetSpaceQueryForTests([](const std::string&, std::int64_t&) { return false; });
    EXPECT_EQ(IOUtility::GetAvailableSpace(), std::numeric_limits<std::int64_t>::max());
    EXPECT_NO_THROW(IOUtility::WriteToTempFile(tenBytes, "bin"));
}

TEST_F(TempFileTest, CleaningDeletesOnlyTempFiles) {
    touch(dataFolder() / "vimo_tmp.mp4");
    // Numbered names count as temporary files too, whatever their extension.
    touch(dataFolder() / "vimo_tmp3+.ogg");
    touch(dataFolder() / "Settings.sav");
    touch(dataFolder() / "vimo_tmp");  // no extension: not a temporary file
    // With false the call reports success and leaves the files alone; only true deletes them.
    EXPECT_TRUE(IOUtility::CleanTempFiles(false));
    EXPECT_TRUE(fs::exists(dataFolder() / "vimo_tmp.mp4"));
    EXPECT_TRUE(IOUtility::CleanTempFiles(true));
    EXPECT_FALSE(fs::exists(dataFolder() / "vimo_tmp.mp4"));
    EXPECT_FALSE(fs::exists(dataFolder() / "vimo_tmp3+.ogg"));
    EXPECT_TRUE(fs::exists(dataFolder() / "Settings.sav"));
    EXPECT_TRUE(fs::exists(dataFolder() / "vimo_tmp"));
}

// The members are built after the base has installed the storage and destroyed before the base
// resets it, so the world never outlives the storage environment. The runner refers to the world
// and must stay declared after it.
class FrameTest : public vimo_test::StorageFixture {
protected:
    engine::World world;
    engine::HeadlessRunner runner{world};
};

TEST_F(FrameTest, PackagedAssetsAreCopiedOutAndAFailureRemovesEveryTempFile) {
    fs::create_directories(assetsFolder() / "videos");
    touch(assetsFolder() / "videos" / "intro clip.mp4", "movie bytes");

    // The call returns a task that later frames complete. Its result is read only once done is
    // set, which is why the waits below are assertions that end the test.
    auto task = IOUtility::GetRawFileFromPackagedAsset("videos/intro clip.mp4");
    ASSERT_TRUE(runner.runUntil([&] { return task->done; }, 5));
    ASSERT_TRUE(task->result.Success);
    EXPECT_EQ(readTextFile(*task->result.FileName), "movie bytes");
    EXPECT_TRUE(logged(LogKind::Log, "Extracted videos/intro clip.mp4 to " + *task->result.FileName));

    // This file has nothing to do with the extraction that fails next, yet it is removed as well,
    // together with the earlier .mp4. A path from an earlier success is therefore no longer valid
    // after another extraction has failed.
    touch(dataFolder() / "vimo_tmp.ogg");
    auto missing = IOUtility::GetRawFileFromPackagedAsset("videos/missing.webm");
    ASSERT_TRUE(runner.runUntil([&] { return missing->done; }, 5));
    EXPECT_FALSE(missing->result.Success);
    EXPECT_FALSE(missing->result.FileName);
    EXPECT_FALSE(fs::exists(dataFolder() / "vimo_tmp.ogg"));
    EXPECT_FALSE(fs::exists(dataFolder() / "vimo_tmp.mp4"));

    // A path that leads out of the assets folder throws from the call itself; no task reports it.
    EXPECT_THROW(IOUtility::GetRawFileFromPackagedAsset("../secret.mp4"), VimoUtils::ArgumentException);
}

// A FIFO would block the copy and /dev/zero would fill the disk; both are refused at once.
TEST_F(FrameTest, OnlyRegularPackagedAssetsAreCopiedAndLargeOnesOverSeveralFrames) {
    fs::create_directories(assetsFolder());
    ASSERT_EQ(::mkfifo((assetsFolder() / "fifo.mp4").c_str(), 0600), 0);
    // The link sits in the assets folder under an ordinary name, so the check has to look at what
    // it points to.
    fs::create_symlink("/dev/zero", assetsFolder() / "zero.mp4");
    for (const char* name : {"fifo.mp4", "zero.mp4"}) {
        SCOPED_TRACE(name);
        auto task = IOUtility::GetRawFileFromPackagedAsset(name);
        ASSERT_TRUE(runner.runUntil([&] { return task->done; }, 1));
        EXPECT_FALSE(task->result.Success);
        EXPECT_FALSE(fs::exists(dataFolder() / "vimo_tmp.mp4"));
        EXPECT_TRUE(logged(LogKind::Warning, std::string("Cannot copy ") + name + ": not a regular file"));
    }

    // Ten blocks and 3 bytes: too much for the first call to finish, and the last piece is shorter
    // than a block. Comparing the whole text would reveal a lost or repeated block.
    const std::string big(IOUtility::kCopyBlockSize * 10 + 3, 'v');
    touch(assetsFolder() / "big.mp4", big);
    auto task = IOUtility::GetRawFileFromPackagedAsset("big.mp4");
    EXPECT_FALSE(task->done);  // the rest comes in the next frame
    ASSERT_TRUE(runner.runUntil([&] { return task->done; }, 5));
    ASSERT_TRUE(task->result.Success);
    EXPECT_EQ(readTextFile(*task->result.FileName), big);
}

TEST_F(FrameTest, RedundantWriterVerifiesWhatItWrote) {
    RedundantFileWriter& writer = RedundantFileWriter::getInstance();
    EXPECT_EQ(&RedundantFileWriter::getInstance(), &writer);
    // The writer lives as an object in the world, so getInstance needs one, which this fixture
    // provides.
    EXPECT_NE(world.find("REDUNDANT_FILE_WRITER"), nullptr);

    const fs::path plain = dataFolder() / "plain.json";
    writer.WriteFile(plain.string(), R"({"a":1})", true, false);
    EXPECT_EQ(readTextFile(plain), R"({"a":1})");
    const fs::path secret = dataFolder() / "secret.json";
    // The last argument turns encryption on. The file can be read back here because the fixture's
    // crypto uses the same key as the installed storage.
    writer.WriteFile(secret.string(), R"({"a":1})", true, true);
    EXPECT_EQ(crypto.Decrypt(readTextFile(secret)), R"({"a":1})");
    // A failed attempt would have logged a warning, so both files were written and verified at the
    // first try.
    EXPECT_EQ(log.count(LogKind::Warning), 0u);
    EXPECT_TRUE(writer.pendingWrites().empty());
}

TEST_F(FrameTest, RedundantWriterRetriesOncePerFrameThenGivesUp) {
    // The folder is never created, so every attempt fails.
    const std::string path = (temp / "missing" / "out.json").string();
    RedundantFileWriter::getInstance().WriteFile(path, "{}", true, false);
    const auto retryWarning = [&](int n) {
        return "Write to: " + path + " failed temporaraly, will retry next frame.(retry count: " + std::to_string(n) +
               ")";
    };
    EXPECT_TRUE(logged(LogKind::Warning, retryWarning(0)));
    for (int frame = 1; frame <= 3; ++frame) {
        // The first attempt happens inside WriteFile and logs count 0. Before step 1 there is one
        // warning, before step 2 there are two, which shows exactly one retry per frame.
        EXPECT_EQ(log.count(LogKind::Warning), static_cast<std::size_t>(frame));
        runner.step();
        EXPECT_TRUE(logged(LogKind::Warning, retryWarning(frame)));
    }
    EXPECT_EQ(log.count(LogKind::Error), 0u);
    // Counts 0 to 3 have been logged as warnings; the fourth step logs the final error instead of
    // a fifth warning.
    runner.step();
    EXPECT_EQ(log.count(LogKind::Warning), 4u);
    EXPECT_TRUE(logged(LogKind::Error, "Write to: " + path + " failed permenantly!"));
    // More frames add no second error, because the write has been dropped from the pending list.
    runner.step(3);
    EXPECT_EQ(log.count(LogKind::Error), 1u);
    EXPECT_TRUE(RedundantFileWriter::getInstance().pendingWrites().empty());
}

TEST_F(FrameTest, ANewerWriteCancelsThePendingRetryForThePath) {
    const fs::path folder = temp / "later";
    RedundantFileWriter& writer = RedundantFileWriter::getInstance();
    // The folder is missing, so this write fails and stays pending.
    writer.WriteFile((folder / "a.json").string(), R"({"old":1})", true, false);
    ASSERT_EQ(writer.pendingWrites().size(), 1u);
    fs::create_directories(folder);
    writer.WriteFile((folder / "a.json").string(), R"({"new":1})", true, false);
    EXPECT_TRUE(writer.pendingWrites().empty());
    // Had the old write stayed pending, one of these steps would put the old text over the new
    // one.
    runner.step(3);
    EXPECT_EQ(readTextFile(folder / "a.json"), R"({"new":1})");
}

TEST_F(FrameTest, DesktopBackEndWritesIntoTheDocumentsSubfolder) {
    VimoUtils::Data::IO::StandaloneSaveFileIO io(documentsFolder(), vimo_test::kTestKey);
    std::vector<bool> reports;
    io.FileWriteCompelte.add([&](bool success) { reports.push_back(success); });
    // The fixture creates only the data folder, so this write has to create the documents folder
    // and "Saves" itself.
    io.WriteFile("Saves", "Settings", R"({"A":"1"})", true);
    runner.step();
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_TRUE(io.SaveFileExists("Saves", "Settings"));
    EXPECT_EQ(io.ReadFile("Saves", "Settings", true), R"({"A":"1"})");
    EXPECT_TRUE(logged(LogKind::Log, "Writing to " + (documentsFolder() / "Saves" / "Settings.sav").string()));

    // The key is right, but no layer holds JSON: the outer one decrypts to cipher text and the
    // inner one to "not json".
    touch(documentsFolder() / "Saves" / "Settings.sav", crypto.Encrypt(crypto.Encrypt("not json")));
    try {
        io.ReadFile("Saves", "Settings", true);
        FAIL();
    } catch (const VimoUtils::FormatException& error) {
        EXPECT_STREQ(error.what(), "Cpuld not parse data");
    }

    // A refused folder name is reported as a failure at once, without a frame in between and
    // without retries.
    io.WriteFile("..", "Settings", "{}", false);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST_F(FrameTest, DesktopBackEndRetriesFiveTimesTwoHundredMillisecondsApart) {
    VimoUtils::Data::IO::StandaloneSaveFileIO io(documentsFolder(), vimo_test::kTestKey);
    std::vector<bool> reports;
    io.FileWriteCompelte.add([&](bool success) { reports.push_back(success); });
    makeUndeletable(documentsFolder() / "Saves" / "Settings.sav");  // a folder in the way: every attempt fails
    io.WriteFile("Saves", "Settings", "{}", false);
    // Five attempts at 0, 0.2, 0.4, 0.6 and 0.8 seconds: at 0.75 the last is still to come, at
    // 0.85 it has failed. One report covers them all.
    runner.runFor(0.75);
    EXPECT_TRUE(reports.empty());
    runner.runFor(0.1);
    EXPECT_EQ(reports, std::vector<bool>{false});
}

class SecondaryStorageTest : public vimo_test::StorageFixture {};

TEST_F(SecondaryStorageTest, KeysAreFilesHoldingBase64) {
    // Outer spaces are dropped and the inner one becomes an underscore, so " my key ", "my key"
    // and "my_key" share one file. The single byte "x" is "eA==" in Base64.
    AndroidSecondaryStorage::SetKey(" my key ", "x");
    EXPECT_EQ(readTextFile(dataFolder() / "my_key"), "eA==");
    EXPECT_TRUE(AndroidSecondaryStorage::Exists("my key"));
    EXPECT_EQ(AndroidSecondaryStorage::GetKey("my_key", "d"), "x");
    EXPECT_EQ(AndroidSecondaryStorage::GetKey("absent", "d"), "d");

    // Content that cannot be decoded is logged and gives the default, just as an absent key does;
    // the caller sees no exception.
    touch(dataFolder() / "broken", "not base64!");
    EXPECT_EQ(AndroidSecondaryStorage::GetKey("broken", "d"), "d");
    const std::string brokenPath = (dataFolder() / "broken").string();
    const auto lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
        // Only the beginning is compared; the reason after the colon is left open.
        return line.text.starts_with("Failed to decode Base64 content from " + brokenPath + ": ");
    }));
}

TEST_F(SecondaryStorageTest, KeyNamesOutsideThePatternAreRefused) {
    // The key becomes a file name in the data folder, so separators, dots and letters outside
    // ASCII are refused with an exception that quotes the name as it was passed.
    for (const char* name : {"a/b", "..", "", "é"}) {
        try {
            AndroidSecondaryStorage::SetKey(name, "x");
            FAIL() << name;
        } catch (const VimoUtils::FormatException& error) {
            EXPECT_EQ(std::string(error.what()), std::string("The key name '") + name +
                                                     "' contains non-alphanumeric characters. It must only contain "
                                                     "A-Z, a-z, 0-9.");
        }
    }
    EXPECT_THROW(AndroidSecondaryStorage::GetKey("a/b", ""), VimoUtils::FormatException);
    // The hyphen and the underscore are accepted along with letters and digits.
    EXPECT_TRUE(AndroidSecondaryStorage::IsAlphanumeric("A-z_09"));
}

}  // namespace
