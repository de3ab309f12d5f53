/*
 * Runs SaveFile against real storage and checks how it chooses between, repairs and rewrites its
 * two stored copies, an encrypted file and an encrypted preferences entry. A test plants one or
 * both copies, builds a SaveFile, which loads them in its constructor, then compares the indexer's
 * values, the decrypted copies and the captured log. Copies must therefore be in place before
 * open() is called. The fixture supplies the folders, preferences, cipher and log that the helpers
 * share, and the later tests swap in failing back-ends, the debug flag and a file name with a path
 * in it.
 */
#include "src/data/save_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "src/common/exceptions.h"
#include "src/data/text_file.h"
#include "tests/data/support/storage_fixture.h"

namespace {

using engine::LogKind;
using nlohmann::ordered_json;
using VimoUtils::Data::SaveFile;

// The helpers reach the stored copies without going through SaveFile, so a value it merely keeps
// in memory can't pass for one it has written.
class SaveFileTest : public vimo_test::StorageFixture {
protected:
    // Every call loads from storage again. With forceNew the stored copies are passed over and the
    // file starts from the defaults.
    std::unique_ptr<SaveFile> open(const ordered_json* defaults = nullptr, bool forceNew = false) {
        return std::make_unique<SaveFile>("saves", "Settings", false, forceNew, defaults, false);
    }
    std::filesystem::path fileCopy() const { return dataFolder() / "Settings.sav"; }
    std::string storedFileText() const { return crypto.Decrypt(VimoUtils::Data::readTextFile(fileCopy())); }
    std::string storedPreferencesText() const { return crypto.Decrypt(preferences->getString("Settings")); }
    // Takes the text exactly as it will lie on disk, so callers encrypt it first if it is to be
    // readable. Binary mode keeps "\r\n" as given, and the temporary stream closes at the end of
    // the statement, so the file is complete before open() reads it.
    void writeFileCopy(const std::string& stored) const { std::ofstream(fileCopy(), std::ios::binary) << stored; }
};

TEST_F(SaveFileTest, NewStorageWritesTheDefaultsToBothCopies) {
    auto empty = open();
    EXPECT_TRUE(empty->IsNewSaveFile());
    EXPECT_TRUE(empty->Encrypted());
    EXPECT_EQ(storedFileText(), "{}");
    // Compares the encrypted texts, not the decrypted ones: the two copies have to match byte for
    // byte.
    EXPECT_EQ(VimoUtils::Data::readTextFile(fileCopy()), preferences->getString("Settings"));
    EXPECT_TRUE(logged(LogKind::Log, "Flushing save file Settings"));
    // Missing copies are the normal first start and must not be reported like damaged ones.
    EXPECT_EQ(log.count(LogKind::Warning), 0u);

    const ordered_json defaults = {{"A", 1}, {"B", "x"}};
    // The first open() has already stored "{}", a valid save file, so forceNew is needed for the
    // defaults to be written.
    auto withDefaults = open(&defaults, true);
    EXPECT_EQ(storedFileText(), R"({"A":"1", "B":"x"})");
    EXPECT_EQ(storedPreferencesText(), R"({"A":"1", "B":"x"})");
    EXPECT_EQ(withDefaults->Flags(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(withDefaults->ToString(), R"(Settings - {"A":"1", "B":"x"})");
}

TEST_F(SaveFileTest, TheFileCopyWinsOverADifferentPreferencesCopy) {
    // The two copies hold different values for one key, so the value read shows which copy was
    // used.
    writeFileCopy(crypto.Encrypt(R"({"FROM":"file"})"));
    preferences->setString("Settings", crypto.Encrypt(R"({"FROM":"preferences"})"));
    auto file = open();
    EXPECT_FALSE(file->IsNewSaveFile());
    EXPECT_EQ((*file)["FROM"].Value(), "file");
    file->Flush();
    EXPECT_EQ(storedPreferencesText(), R"({"FROM":"file"})");
}

TEST_F(SaveFileTest, AnUnreadableFileCopyFallsBackToThePreferencesCopyAndTheWarningSaysWhy) {
    // Each case gets one step further through decoding than the one before: no text, no Base64, no
    // decryption, no JSON, and at last valid JSON with the wrong root.
    const struct {
        std::string stored;
        const char* reason;
    } cases[] = {
        {"", "empty"},
        {"not base64!", "not Base64"},
        {VimoUtils::Data::Crypto("otherKey").Encrypt("{}"), "wrong padding"},
        {crypto.Encrypt("plain words"), "not JSON"},
        {crypto.Encrypt("[1, 2]"), "not an object"},
    };
    for (const auto& c : cases) {
        // Without this, a warning left by an earlier case could satisfy the check for this one.
        log.clear();
        writeFileCopy(c.stored);
        preferences->setString("Settings", crypto.Encrypt(R"({"FROM":"preferences"})"));
        auto file = open();
        EXPECT_FALSE(file->IsNewSaveFile()) << c.reason;
        EXPECT_EQ((*file)["FROM"].Value(), "preferences") << c.reason;
        EXPECT_TRUE(logged(LogKind::Warning, std::string("Failed to read SaveFile Settings using AndroidSaveFileIO. "
                                                         "Reason: ") +
                                                 c.reason))
            << c.reason;
    }
}

// Copies as tools write them: a final line break, Base64 wrapped into lines, JSON with nested values.
TEST_F(SaveFileTest, CopiesWithWhiteSpaceOrNestedValuesLoad) {
    const std::string stored = crypto.Encrypt(R"({"K":"v"})");
    // Puts lineEnd after each piece, the last and shorter one included: ten characters at width 8
    // become a line of 8 and a line of 2, both ended.
    const auto wrapped = [](const std::string& text, std::size_t width, const char* lineEnd) {
        std::string out;
        for (std::size_t at = 0; at < text.size(); at += width) out += text.substr(at, width) + lineEnd;
        return out;
    };
    // The plain text has 143 characters, so its Base64 form is long enough to be broken into
    // several lines at both 64 and 76.
    const std::string longCopy = crypto.Encrypt(R"({"K":"v", "PADDING":")" + std::string(120, 'p') + "\"}");
    const struct {
        const char* what;
        std::string stored;
    } cases[] = {
        {"final line break", stored + "\n"},
        {"final CRLF", stored + "\r\n"},
        {"blanks around", "  " + stored + " \n"},
        {"wrapped at 64", wrapped(longCopy, 64, "\n")},
        {"wrapped at 76 with CRLF", wrapped(longCopy, 76, "\r\n")},
        {"JSON ends in a line break", crypto.Encrypt("{\"K\":\"v\"}\n")},
        {"encrypted twice, inner wrapped", crypto.Encrypt(wrapped(stored, 8, "\n"))},
        {"nested value", crypto.Encrypt(R"({"K":"v", "N":{"a":[1, {"b":null}]}})")},
    };
    for (const auto& c : cases) {
        log.clear();
        writeFileCopy(c.stored);
        preferences->deleteAll();  // no second copy to fall back on
        auto file = open();
        EXPECT_FALSE(file->IsNewSaveFile()) << c.what;
        EXPECT_EQ((*file)["K"].Value(), "v") << c.what;
        EXPECT_EQ(log.count(LogKind::Warning), 0u) << c.what;
        // No value was changed since loading, yet after the flush the file must hold the one-line
        // form, whatever white space the planted copy had.
        file->Flush();
        const std::string rewritten = VimoUtils::Data::readTextFile(fileCopy());
        EXPECT_EQ(rewritten.find_first_of(" \r\n"), std::string::npos) << c.what;  // written on one line
        EXPECT_TRUE(storedFileText().starts_with(R"({"K":"v")")) << c.what;
    }
    // Reads what the final loop pass left behind, so a case added after the nested one would break
    // this check. The number 1 and the null have become text, while the array and objects keep
    // their shape.
    EXPECT_EQ(storedFileText(), R"({"K":"v", "N":{"a":["1", {"b":"null"}]}})");  // the nested copy, last
}

TEST_F(SaveFileTest, WhenEveryCopyIsUnreadableANewFileIsCreated) {
    writeFileCopy("garbage");
    // Blanks alone count as empty, not as bad Base64, so the two back-ends give different reasons
    // below.
    preferences->setString("Settings", "   ");
    const ordered_json defaults = {{"A", "1"}};
    auto file = open(&defaults);
    EXPECT_TRUE(file->IsNewSaveFile());
    EXPECT_TRUE(
        logged(LogKind::Warning, "Failed to read SaveFile Settings using AndroidSaveFileIO. Reason: not Base64"));
    EXPECT_TRUE(logged(LogKind::Warning, "Failed to read SaveFile Settings using FallbackSaveFileIO. Reason: empty"));
    EXPECT_TRUE(
        logged(LogKind::Warning, "Failed to read SaveFile Settings using any available method. Will create new file!"));
    EXPECT_EQ(storedFileText(), R"({"A":"1"})");
}

TEST_F(SaveFileTest, ACopyEncryptedTwiceLoads) {
    // The first decryption yields Base64 again instead of JSON, so loading has to decrypt a second
    // time.
    writeFileCopy(crypto.Encrypt(crypto.Encrypt(R"({"K":"twice"})")));
    auto file = open();
    EXPECT_FALSE(file->IsNewSaveFile());
    EXPECT_EQ((*file)["K"].Value(), "twice");
}

// The copy found missing is written back at once, not at the next change: until then there would be
// one copy only, and a damage to it would lose everything.
TEST_F(SaveFileTest, DeletingTheFileCopyLoadsThePreferencesCopyAndRewritesTheFile) {
    {
        // The inner scope ends this SaveFile before the restart, so the value 4 can later come
        // only from storage.
        auto file = open();
        (*file)["LEVEL"] = 4;
        file->Flush();
    }
    std::filesystem::remove(fileCopy());
    restart();
    auto file = open();
    EXPECT_FALSE(file->IsNewSaveFile());
    EXPECT_EQ((*file)["LEVEL"].AsInt(), 4);
    // There is no Flush() after the second open(), so the file must have been rewritten while
    // loading.
    EXPECT_EQ(storedFileText(), R"({"LEVEL":"4"})");
    EXPECT_TRUE(logged(LogKind::Log, "Restoring the copy of SaveFile Settings using AndroidSaveFileIO."));
}

TEST_F(SaveFileTest, AMissingOrUnreadablePreferencesCopyIsWrittenBackWhenTheFileCopyLoads) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "missing");
        writeFileCopy(crypto.Encrypt(R"({"K":"file"})"));
        if (damaged) preferences->setString("Settings", "garbage");
        else
            preferences->deleteAll();
        auto file = open();
        EXPECT_EQ((*file)["K"].Value(), "file");
        EXPECT_EQ(crypto.Decrypt(preferences->getString("Settings")), R"({"K":"file"})");
    }
    // A readable second copy, even a different one, is left to the next change.
    preferences->setString("Settings", crypto.Encrypt(R"({"K":"other"})"));
    // The SaveFile is built and destroyed within this statement, so neither its constructor nor
    // its destructor may overwrite the differing copy.
    open();
    EXPECT_EQ(crypto.Decrypt(preferences->getString("Settings")), R"({"K":"other"})");
}

TEST_F(SaveFileTest, IndexerServesDefaultsAndPlaceholders) {
    const ordered_json defaults = {{"D", "7"}};
    auto file = open(&defaults);
    // Empties the current values but not the defaults, so reading "D" below has to fetch 7 from
    // the defaults.
    file->CurSaveFile = ordered_json::object();

    EXPECT_EQ((*file)["X"].Value(), "");
    EXPECT_FALSE(file->HasFlag("X"));  // a text read leaves the placeholder alone
    // Unlike Value(), a typed read of an unknown key stores its fallback: AsInt() leaves "0"
    // behind and AsBool() leaves "false".
    EXPECT_EQ((*file)["X"].AsInt(), 0);
    EXPECT_TRUE(file->HasFlag("X"));
    EXPECT_FALSE((*file)["Y"].AsBool());
    EXPECT_EQ((*file)["Y"].Value(), "false");
    EXPECT_EQ((*file)["D"].AsInt(), 7);
    EXPECT_TRUE(file->HasFlag("D"));
    (*file)["F"] = 0.7f;
    (*file)["D"] = "quote \" here";
    file->Flush();
    // Keys stand in the order they first entered the file. "D" came in through the read above, so
    // assigning it after "F" changes its text but not its place.
    EXPECT_EQ(storedFileText(), R"({"X":"0", "Y":"false", "D":"quote \" here", "F":"0.7"})");

    file->CreateFile();  // starts again from the untouched defaults
    EXPECT_EQ(storedFileText(), R"({"D":"7"})");
}

TEST_F(SaveFileTest, ValueConversions) {
    struct Case {
        const char* text;
        bool asBool;
        int asInt;
        float asFloat;
    };
    // Numbers must fill the whole text: "12abc" gives 0, not 12. Among these texts only the empty
    // one and "False" read as false, and case and outer blanks don't matter.
    const Case cases[] = {{"yes", true, 0, 0},        {"", false, 0, 0},    {"False", false, 0, 0},
                          {" TRUE ", true, 0, 0},     {"11", true, 11, 11}, {"-3", true, -3, -3},
                          {"0.126", true, 0, 0.126f}, {"12abc", true, 0, 0}};
    auto file = open();
    for (const Case& c : cases) {
        (*file)["V"] = c.text;
        // The three reads share one stored text, so a conversion must not write its result back:
        // for "0.126", AsInt() gives 0, and AsFloat() must still find 0.126.
        EXPECT_EQ((*file)["V"].AsBool(), c.asBool) << c.text;
        EXPECT_EQ((*file)["V"].AsInt(), c.asInt) << c.text;
        EXPECT_FLOAT_EQ((*file)["V"].AsFloat(), c.asFloat) << c.text;
    }
}

// A back-end that fails in the chosen way.
class FailingIO final : public VimoUtils::Data::IO::Common::ISaveFileIO {
public:
    explicit FailingIO(bool throws) : throws_(throws) {}
    std::string ReadFile(std::string_view, std::string_view, bool) override { throw VimoUtils::IOException("no"); }
    // A back-end can report failure by throwing or by raising the event with false and returning
    // normally. SaveFile has to cope with both.
    void WriteFile(std::string_view, std::string_view, std::string_view, bool) override {
        if (throws_) throw VimoUtils::IOException("disk gone");
        FileWriteCompelte.raise(false);
    }
    bool SaveFileExists(std::string_view, std::string_view) override { return false; }

private:
    bool throws_;
};

TEST_F(SaveFileTest, WriteFailuresAreLoggedPerBackEndAndTheOthersStillWrite) {
    SaveFile::Layers layers;
    // The failing back-ends come first, so the file is written only if their failures don't end
    // the round.
    layers.push_back(std::make_unique<FailingIO>(true));
    layers.push_back(std::make_unique<FailingIO>(false));
    layers.push_back(std::move(SaveFile::defaultLayers(VimoUtils::Data::storageEnvironment()).front()));
    // The value is a marker that is easy to find, used at the end to search each log line.
    const ordered_json defaults = {{"PIN", "4711"}};
    SaveFile file(std::move(layers), "saves", "Settings", true, false, &defaults, false);
    EXPECT_TRUE(logged(LogKind::Warning, "Failed to write SaveFile Settings using FailingIO."));
    EXPECT_TRUE(logged(LogKind::Warning, "Failed to write data: Settings"));
    // True in spite of two failed back-ends, so it doesn't tell that every copy was written.
    EXPECT_TRUE(file.FileWriteDone());
    EXPECT_EQ(storedFileText(), R"({"PIN":"4711"})");
    // The log file is no place for the stored values.
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("4711"), std::string::npos) << line.text;
}

TEST_F(SaveFileTest, DebugFilesLogThroughTheLoggerWithTheirTag) {
    SaveFile file("saves", "Settings", true, false, nullptr, true);
    // Kept in a variable so that begin() and end() belong to the same list.
    const auto lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const vimo_test::LogCapture::Line& line) {
        return line.text.find("SAVE_FILE") != std::string::npos && line.text.ends_with("Flushing save file Settings");
    }));
}

TEST_F(SaveFileTest, AFileNameThatWouldLeaveTheFolderIsRefusedByTheFileBackEnd) {
    // The constructor tries to write the new file at once. The refusal must end as a warning, not
    // an exception, and must not keep the preferences copy from being written.
    SaveFile file("saves", "../escape", true, false, nullptr, false);
    EXPECT_TRUE(logged(LogKind::Warning, "Failed to write data: ../escape"));
    EXPECT_FALSE(std::filesystem::exists(temp / "escape.sav"));
    EXPECT_TRUE(preferences->hasKey("../escape"));  // the preferences copy has no path
}

}  // namespace
