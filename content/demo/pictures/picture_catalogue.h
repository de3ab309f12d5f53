#pragma once
// The demo's picture catalogue: which colour pictures exist, and for each its Romanian word, the word's
// plain form, first letter and vowel count, which the games ask about. Read from "pictures/catalogue".
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace demo::pictures {

struct CatalogueIcon {
    std::string name;  // file name of the picture without ".png"
    std::vector<char32_t> codepoints;
};

struct CatalogueEntry {
    std::string name;  // picture and spoken clip name: the plain word, blanks as "_"
    std::vector<char32_t> codepoints;
    std::string word;             // Romanian, lower case, with its diacritics ("șoarece")
    std::string plain;            // the word in lower case without diacritics ("soarece")
    std::string firstLetter;      // the word's first letter, diacritics kept ("ș")
    int vowels = 0;               // vowel letters of the word (a ă â e i î o u)
    std::string group;            // "fruits", "animals", "characters", ...
    std::optional<bool> healthy;  // for food: whether it counts as healthy
};

class PictureCatalogue {
public:
    // Throws nlohmann::json::exception when a field is missing or of the wrong type.
    static PictureCatalogue fromJson(const nlohmann::json& json);
    // The catalogue of the world's packaged assets; empty (and a warning) when it cannot be read.
    static PictureCatalogue fromAssets(engine::World& world);

    const std::vector<CatalogueEntry>& entries() const { return entries_; }
    const std::vector<CatalogueIcon>& icons() const { return icons_; }
    bool empty() const { return entries_.empty(); }

    // By picture name, or by the word as written (with or without diacritics); null when unknown.
    const CatalogueEntry* find(std::string_view nameOrWord) const;
    std::vector<const CatalogueEntry*> inGroup(std::string_view group) const;
    std::vector<const CatalogueEntry*> startingWith(std::string_view letter) const;

private:
    std::vector<CatalogueEntry> entries_;
    std::vector<CatalogueIcon> icons_;
};

}  // namespace demo::pictures
