#include "engine/platform/resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/testing/temp_folder.h"
#include "tests/support/log_capture.h"

namespace {

namespace fs = std::filesystem;
using engine::platform::Resources;
using engine::platform::TextAsset;

struct Picture {
    std::string file;
};

struct LoadingText {
    std::string title;
    int count = 0;
    // Generates the JSON conversions from the member names, so renaming a member changes the key
    // it is read from.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(LoadingText, title, count)
};

class ResourcesTest : public ::testing::Test {
protected:
    // Creates missing parent folders and replaces earlier content, which lets a test change an
    // asset between loads.
    void write(const fs::path& relative, const std::string& content) {
        fs::create_directories((assets / relative).parent_path());
        std::ofstream(assets / relative, std::ios::binary) << content;
    }
    engine::platform::testing::TempFolder assets;
    // Declared after the folder, since it is initialized from that folder's path.
    Resources resources{assets.path()};
    vimo_test::LogCapture log;
};

TEST_F(ResourcesTest, TextIsFoundByPathWithoutExtension) {
    write("notes.txt", "plain");
    write("Magazine/Page2.json", "{}");
    write("data.bytes", std::string("\x01\x00\x02", 3));
    // Both files match the path "both", so this pins down that .txt is tried before .json.
    write("both.txt", "txt wins");
    write("both.json", "json");
    EXPECT_EQ(resources.loadText("notes")->text, "plain");
    EXPECT_EQ(resources.loadText("Magazine/Page2")->name, "Page2");
    EXPECT_EQ(resources.loadText("data")->text.size(), 3u);
    EXPECT_EQ(resources.loadText("both")->text, "txt wins");
    EXPECT_EQ(resources.loadText("absent"), nullptr);
    // An extension in the path is not accepted, even when that exact file exists.
    EXPECT_EQ(resources.loadText("notes.txt"), nullptr);
}

TEST_F(ResourcesTest, PathsCannotLeaveTheAssetsFolder) {
    write("inside/secret.txt", "x");
    fs::create_directories(assets / "inside/sub");
    std::ofstream(assets.path().parent_path() / "vimo-outside.txt") << "outside";
    // Rooted at inside/sub so that "../secret" points at a file that does exist; a missing target
    // would give null anyway and prove nothing. "a/../../secret" reduces to the same place, and a
    // check of the first component alone would miss it.
    Resources nested(assets / "inside/sub");
    EXPECT_EQ(nested.loadText("../secret"), nullptr);
    EXPECT_EQ(nested.loadText("a/../../secret"), nullptr);
    EXPECT_EQ(resources.loadText((assets.path().parent_path() / "vimo-outside").string()), nullptr);
    EXPECT_EQ(resources.loadText(""), nullptr);
    // A "." component stays inside the folder and is allowed.
    EXPECT_NE(resources.loadText("inside/./secret"), nullptr);
    fs::remove(assets.path().parent_path() / "vimo-outside.txt");
}

TEST_F(ResourcesTest, SamePathSharesOneAssetUntilReleased) {
    write("notes.txt", "first");
    auto a = resources.loadText("notes");
    auto b = resources.loadText("notes");
    EXPECT_EQ(a, b);
    // Two counts the handles a and b only; the sharing mechanism adds no reference of its own.
    EXPECT_EQ(resources.referenceCount<TextAsset>("notes"), 2);
    a.reset();
    b.reset();
    EXPECT_EQ(resources.referenceCount<TextAsset>("notes"), 0);
    write("notes.txt", "second");
    EXPECT_EQ(resources.loadText("notes")->text, "second");  // released assets are read again
}

TEST_F(ResourcesTest, RegisteredLoadersServeOtherKinds) {
    write("pictures/cat.png", "png");
    EXPECT_EQ(resources.load<Picture>("pictures/cat"), nullptr);  // no loader yet
    int calls = 0;
    // The loader gets the full file path, extension included. An exception from it does not reach
    // the caller of load(), which sees null and a warning instead.
    resources.registerLoader<Picture>({".png", ".jpg"}, [&](const fs::path& file) {
        ++calls;
        if (file.stem() == "broken") throw std::runtime_error("bad header");
        return std::make_shared<Picture>(Picture{file.filename().string()});
    });
    auto cat = resources.load<Picture>("pictures/cat");
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->file, "cat.png");
    EXPECT_EQ(resources.load<Picture>("pictures/cat"), cat);
    // The second load was served from the shared asset, without running the loader again.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(resources.loadText("pictures/cat"), nullptr);  // kinds do not mix

    write("broken.jpg", "");
    EXPECT_EQ(resources.load<Picture>("broken"), nullptr);
    // Only the throwing loader warned; the load without a loader and the text lookup of a .png
    // stayed silent.
    EXPECT_EQ(log.count(engine::LogKind::Warning), 1u);
}

TEST_F(ResourcesTest, JsonRecordsAreReadByFieldName) {
    // Keys are in a different order from the members and one is unknown; neither may matter to the
    // conversion.
    write("loadingScreenTextConfig.json", R"({"count": 3, "title": "Se încarcă", "extra": true})");
    write("broken.json", "{\"title\": ");
    write("wrongType.json", R"({"title": 1, "count": 2})");
    auto record = resources.loadRecord<LoadingText>("loadingScreenTextConfig");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->title, "Se încarcă");
    EXPECT_EQ(record->count, 3);
    EXPECT_EQ(resources.loadJson("loadingScreenTextConfig")->at("extra"), true);
    EXPECT_FALSE(resources.loadJson("broken"));
    EXPECT_FALSE(resources.loadRecord<LoadingText>("wrongType"));
    EXPECT_FALSE(resources.loadJson("absent"));
    // The cut-off file, the wrong field type and the absent file add up to three warnings.
    EXPECT_EQ(log.count(engine::LogKind::Warning), 3u);
}

}  // namespace
