// The language tables: the current language, byte-exact texts, the same keys in both languages and
// the keys the code looks up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/interface/language/english_language_provider.h"
#include "src/interface/language/language_provider.h"
#include "src/interface/language/romanian_language_provider.h"
#include "src/video/download/video_downloader.h"
#include "tests/support/log_capture.h"

namespace {

using namespace VimoUtils::Interface;

// Keys come out in the iteration order of table.texts, so comparing two results as vectors checks
// names, number and order in one go.
std::vector<std::string> keysOf(const LanguageTable& table) {
    std::vector<std::string> keys;
    for (const auto& [key, text] : table.texts) keys.push_back(key);
    return keys;
}

// The log is captured before the first lookup, so the single expected warning covers both calls:
// the key that exists must add none, and the unknown one adds exactly one and yields an empty text
// instead of throwing.
TEST(LanguageTables, RomanianIsCurrentAndAnUnknownKeyGivesNothingButAWarning) {
    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
    // The final a is written as \x61 because a hex escape takes in every hex digit that follows; a
    // plain a after \x99 would become part of the same escape.
    EXPECT_EQ(LanguageProvider::currentLanguage().getText("DONT_ASK_AGAIN"), "Nu mai afi\xC8\x99\x61 acest mesaj!");
    EXPECT_EQ(LanguageProvider::currentLanguage().getText("NO_SUCH_KEY"), "");
    EXPECT_EQ(log.count(engine::LogKind::Warning, "Invalid language label!"), 1);
}

TEST(LanguageTables, BothLanguagesHaveTheSameKeys) {
    const std::vector<std::string> romanian = keysOf(RomanianLanguageProvider());
    // The fixed count catches a key added to or dropped from both tables at once, which the
    // comparison below would let through. It has to be raised together with the tables.
    EXPECT_EQ(romanian.size(), 46u);
    EXPECT_EQ(romanian, keysOf(EnglishLanguageProvider()));
}

struct TextCase {
    const char* key;
    const char* romanian;
    const char* english;
};

// Written with escapes, so the bytes are compared and not what an editor shows: ș and ț are the
// comma-below letters (C8 99, C8 9B), ă is C4 83, î is C3 AE.
TEST(LanguageTables, TextsAreExactToTheByte) {
    // The first Romanian text is split into two literals after \x9B for the same reason: the e
    // that follows is a hex digit and would extend the escape.
    const TextCase cases[] = {
        {"ANDROID_VIDEO_ERROR_ACKNOWLEDGE",
         "Am \xC3\xAEn\xC8\x9B"
         "eles!",
         "I understand"},
        {"MOBILE_VIDEO_PLAYBACK_MODE_FILE", "din fi\xC8\x99ier", "from file"},
        {"VIDEO_DOWNLOADING", "Se descarc\xC4\x83 anima\xC8\x9Biile...", "Downloading files..."},
        {"UPDATE_ETA", "Timp ramas: ", "Time remaining: "},
        {"UPDATE_COMPLETE_TITLE", "ATENTIE!", "ATTENTION!"},
        {"UPDATE_NO_DISK_SPACE_ERROR",
         "Nu aveti suficient spatiu pe disc-ul \"{0}\" pentru a descarca actualizarea. Va rugam sa eliberati spatiu si "
         "sa incercati din nou!",
         "There is not enough space on drive \"{0}\" to download the update. Please free up space and try again."},
    };
    const RomanianLanguageProvider romanian;
    const EnglishLanguageProvider english;
    for (const TextCase& c : cases) {
        EXPECT_EQ(romanian.getText(c.key), c.romanian) << c.key;
        EXPECT_EQ(english.getText(c.key), c.english) << c.key;
    }
    // A real line break between the two sentences of the completed update.
    EXPECT_NE(romanian.getText("UPDATE_DOWNLOAD_COMPLETE").find("). \nVA RUGAM"), std::string::npos);
    // The text is searched for the end of one sentence, the space, the newline and the start of
    // the next, so a literal backslash and n, or a lost space, fails.
    EXPECT_NE(english.getText("UPDATE_DOWNLOAD_COMPLETE").find("folder. \nPLEASE"), std::string::npos);
}

TEST(LanguageTables, RomanianUsesCommaBelowLettersOnly) {
    // The four byte pairs are the UTF-8 forms of upper and lower case S and T with cedilla. On
    // screen they look nearly the same as the comma-below letters, so only a search by bytes tells
    // them apart.
    for (const auto& [key, text] : RomanianLanguageProvider().texts)
        for (const char* cedilla : {"\xC5\x9E", "\xC5\x9F", "\xC5\xA2", "\xC5\xA3"})
            EXPECT_EQ(text.find(cedilla), std::string::npos) << key;
}

TEST(LanguageTables, EveryKeyTheCodeLooksUpHasATextInBothLanguages) {
    using Android::VideoDownloader;
    std::vector<std::string> used = {"ANDROID_VIDEO_ERROR_TEXT",
                                     "ANDROID_VIDEO_ERROR_ACKNOWLEDGE",
                                     "DONT_ASK_AGAIN",
                                     std::string(Android::VIDEO_CEHCK_NOT_RUN),
                                     std::string(Android::VIDEO_DOWNLOAD_CHECK),
                                     std::string(Android::VIDEO_DOWNLOADING)};
    // A state with an empty message key has nothing to show and is skipped. A new state that
    // brings a message has to be added to this list to be checked.
    for (auto state :
         {VideoDownloader::State::CEHCK_NOT_RUN, VideoDownloader::State::FILES_VERIFIED,
          VideoDownloader::State::NO_SPACE, VideoDownloader::State::ERROR, VideoDownloader::State::COULD_NOT_VERIFY})
        if (!VideoDownloader::messageKey(state).empty()) used.emplace_back(VideoDownloader::messageKey(state));
    const RomanianLanguageProvider romanian;
    const EnglishLanguageProvider english;
    for (const std::string& key : used) {
        // The map is asked directly because getText answers a missing key with an empty string,
        // which could not be told from an entry whose text is empty.
        EXPECT_EQ(romanian.texts.count(key), 1u) << key;
        EXPECT_EQ(english.texts.count(key), 1u) << key;
    }
}

}  // namespace
