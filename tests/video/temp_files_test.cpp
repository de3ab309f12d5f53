/*
 * Tests the copying of packaged assets to temporary files against real folders on disk. One folder
 * plays the packaged assets, and a subfolder of the other receives the copies. Extraction, refusal
 * and cleaning all work on the same fixed file name, so the tests look at the folder as well as at
 * the returned result.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/platform/testing/temp_folder.h"
#include "src/video/services/file_copy_temp_files.h"
#include "tests/support/log_capture.h"

namespace {

namespace fs = std::filesystem;
using VimoUtils::Interface::Video::FileCopyTempFiles;

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class TempFilesTest : public ::testing::Test {
protected:
    // The stream is a temporary that closes at the end of the statement, so the content is on disk
    // before a test reads it.
    void SetUp() override { std::ofstream(assets / "intro.mp4") << "intro"; }
    engine::platform::testing::TempFolder assets, data;
    // The "persistent" folder is only named here, not created, so the first extraction has to cope
    // without it.
    FileCopyTempFiles files{assets.path(), data.path() / "persistent"};
    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
};

TEST_F(TempFilesTest, ExtractionCopiesTheAssetToTheTemporaryName) {
    auto first = files.GetRawFileFromPackagedAsset("intro.mp4");
    ASSERT_TRUE(first->done);
    ASSERT_TRUE(first->success);
    EXPECT_EQ(fs::path(first->fileName), data / "persistent" / "vimo_tmp.mp4");
    EXPECT_EQ(read(first->fileName), "intro");
    EXPECT_TRUE(log.has(engine::LogKind::Log, "Extracted intro.mp4 to "));
    // The next extraction of the same kind replaces the old copy under the same name.
    auto second = files.GetRawFileFromPackagedAsset("intro.mp4");
    EXPECT_EQ(second->fileName, first->fileName);
}

TEST_F(TempFilesTest, NamesOutsideTheAssetsFolderOrMissingAssetsFailAndLeaveNoCopies) {
    // The absolute path in the list names a file that exists, so it must be refused for where it
    // lies.
    std::ofstream(data / "secret.mp4") << "not an asset";
    // Opening a pipe without a writer would block, and the link to /dev/zero would never reach an
    // end, so both names must be turned down before any copying.
    ASSERT_EQ(::mkfifo((assets / "fifo.mp4").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", assets / "zero.mp4");
    // Leaves a good copy behind, so that the final check has something to see removed.
    ASSERT_TRUE(files.GetRawFileFromPackagedAsset("intro.mp4")->success);
    for (const std::string& name : std::vector<std::string>{"../secret.mp4", (data / "secret.mp4").string(), "",
                                                            "missing.mp4", "fifo.mp4", "zero.mp4"}) {
        auto result = files.GetRawFileFromPackagedAsset(name);
        EXPECT_TRUE(result->done) << name;
        EXPECT_FALSE(result->success) << name;
        EXPECT_TRUE(result->fileName.empty()) << name;
    }
    // A failed copy removes every temporary file, not just its own.
    EXPECT_FALSE(fs::exists(data / "persistent" / "vimo_tmp.mp4"));
}

TEST_F(TempFilesTest, CleaningRemovesOnlyTemporaryFilesAndOnlyWhenAllowed) {
    fs::create_directories(data / "persistent");
    // The last two names each miss one half of the pattern: "vimo_tmpnoext" has no extension and
    // "settings.sav" lacks the prefix, so both must survive.
    for (const char* name : {"vimo_tmp.mp4", "vimo_tmp0+.mp4", "vimo_tmpnoext", "settings.sav"})
        std::ofstream(data / "persistent" / name) << "x";
    // Cleaning that is not allowed still returns true; it just deletes nothing.
    EXPECT_TRUE(files.CleanTempFiles(false));
    EXPECT_TRUE(fs::exists(data / "persistent" / "vimo_tmp.mp4"));
    EXPECT_TRUE(files.CleanTempFiles(true));
    EXPECT_FALSE(fs::exists(data / "persistent" / "vimo_tmp.mp4"));
    EXPECT_FALSE(fs::exists(data / "persistent" / "vimo_tmp0+.mp4"));
    EXPECT_TRUE(fs::exists(data / "persistent" / "vimo_tmpnoext"));
    EXPECT_TRUE(fs::exists(data / "persistent" / "settings.sav"));
}

TEST_F(TempFilesTest, TemporaryNameIgnoresLeadingDotsOfTheExtension) {
    EXPECT_EQ(files.GetTempFile(".mp4"), files.GetTempFile("mp4"));
    EXPECT_EQ(files.GetTempFile("..mp4").filename(), "vimo_tmp.mp4");
}

}  // namespace
