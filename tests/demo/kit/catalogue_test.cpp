// The picture catalogue as the games read it: its words, their derived forms and the clip names
// the words turn into.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "content/demo/pictures/picture_catalogue.h"
#include "content/demo/voices/voice_clips.h"
#include "src/common/string_utils.h"
#include "tests/demo/kit/source_catalogue.h"

namespace {

using demo::pictures::CatalogueEntry;
using demo::pictures::PictureCatalogue;

const PictureCatalogue& catalogue() { return kittest::sourceCatalogue(); }

// Only ASCII capitals change. The bytes of letters such as Ș pass through untouched, so accents
// must be removed first where those have to be lowered as well.
std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The first UTF-8 character of a text.
std::string firstCharacter(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a character, so ș, stored as C8 99, gives a length of
    // two. For an empty text the result is empty.
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
    return text.substr(0, length);
}

// Counts vowel letters, not syllables: "înghețată" has î, e, a and ă, which makes four. The word
// must be in lower case, as the set holds no capitals.
int vowelLetters(const std::string& word) {
    int count = 0;
    for (std::size_t i = 0; i < word.size();) {
        const std::string c = firstCharacter(word.substr(i));
        static const std::set<std::string> vowels{"a", "ă", "â", "e", "i", "î", "o", "u"};
        count += vowels.count(c) ? 1 : 0;
        // Advancing by the character's byte length keeps a two-byte vowel from being split or
        // counted twice.
        i += c.size();
    }
    return count;
}

TEST(PictureCatalogueTest, ClipNamesDropDiacriticsCaseAndBlanks) {
    // Blanks become underscores while a hyphen stays, and a capital is lowered even when it
    // carries a diacritic.
    const std::pair<const char*, const char*> cases[] = {
        {"șoarece", "soarece"},
        {"Țestoasă", "testoasa"},
        {"înghețată", "inghetata"},
        {"cartofi prăjiți", "cartofi_prajiti"},
        {"floarea-soarelui", "floarea-soarelui"},
        {"Avion", "avion"},
    };
    for (const auto& [word, name] : cases) EXPECT_EQ(demo::voices::clipName(word), name) << word;
}

TEST(PictureCatalogueTest, EveryEntrysDerivedFieldsMatchItsWord) {
    // Without a minimum size an empty catalogue would pass the loop below with nothing checked.
    ASSERT_GE(catalogue().entries().size(), 80u);
    std::set<std::string> names;
    for (const CatalogueEntry& e : catalogue().entries()) {
        SCOPED_TRACE(e.word);
        // The second part of the insert result is false when the name is already in the set.
        EXPECT_TRUE(names.insert(e.name).second) << "two pictures named " << e.name;
        EXPECT_EQ(e.name, demo::voices::clipName(e.word));
        // Unlike the clip name, the plain form keeps its blanks.
        EXPECT_EQ(e.plain, lower(VimoUtils::Common::StringUtils::RemoveAccents(e.word)));
        EXPECT_EQ(e.firstLetter, firstCharacter(e.word));
        EXPECT_EQ(e.vowels, vowelLetters(e.word));
        EXPECT_EQ(e.word, lower(e.word));
        // Romanian s and t take the comma below, never the cedilla.
        EXPECT_EQ(e.word.find("\xC5\x9F"), std::string::npos);
        // The two forms look alike but differ in bytes: ț with the comma is C8 9B, with the
        // cedilla C5 A3. A comparison of texts would treat them as different words.
        EXPECT_EQ(e.word.find("\xC5\xA3"), std::string::npos);
        EXPECT_FALSE(e.codepoints.empty());
    }
}

TEST(PictureCatalogueTest, HoldsWhatTheGamesAskFor) {
    for (const char* group :
         {"fruits", "vegetables", "animals", "house", "kitchen", "dishes", "places", "characters", "sports"})
        EXPECT_GE(catalogue().inGroup(group).size(), 6u) << group;
    for (const char* character : {"elf", "zana", "urs", "soarece"})
        EXPECT_NE(catalogue().find(character), nullptr) << character;
    // The letter crates ride up to twenty pictures past crates m, l, t, a and s.
    for (const char* letter : {"m", "l", "t", "a", "s"})
        EXPECT_GE(catalogue().startingWith(letter).size(), 4u) << letter;
    // The kitchen judges whether a dish is healthy.
    int unhealthy = 0;
    for (const CatalogueEntry* e : catalogue().inGroup("kitchen")) {
        // The assertion has to stop the test here, since the next line reads the optional's value.
        ASSERT_TRUE(e->healthy.has_value()) << e->word;
        unhealthy += *e->healthy ? 0 : 1;
    }
    EXPECT_GE(unhealthy, 2);
}

TEST(PictureCatalogueTest, FindsAnEntryByNameOrByItsWordAsWritten) {
    // The clip name, the word as stored and the word with a capital all lead to the same entry.
    for (const char* key : {"soarece", "șoarece", "Șoarece"}) {
        const CatalogueEntry* e = catalogue().find(key);
        ASSERT_NE(e, nullptr) << key;
        EXPECT_EQ(e->word, "șoarece");
        EXPECT_EQ(e->firstLetter, "ș");
        EXPECT_EQ(e->plain, "soarece");
    }
    ASSERT_NE(catalogue().find("cartofi prăjiți"), nullptr);
    EXPECT_EQ(catalogue().find("cartofi prăjiți")->name, "cartofi_prajiti");
    EXPECT_EQ(catalogue().find("dinozaur"), nullptr);
}

TEST(PictureCatalogueTest, AnEntryWithoutAWordIsRefused) {
    // The entry has a name and codepoints, so the absent word is what makes the load fail.
    const auto json = nlohmann::json::parse(R"({"icons": [], "pictures": [{"name": "mar", "codepoints": ["1F34E"]}]})");
    EXPECT_THROW(PictureCatalogue::fromJson(json), nlohmann::json::exception);
}

}  // namespace
