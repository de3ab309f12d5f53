/*
 * Turns the catalogue's JSON into a list of icons and a list of pictures, then answers lookups by
 * scanning the pictures in file order. The lookups return pointers into the catalogue's own list,
 * so the catalogue must outlive them and stay unchanged while they are in use.
 */
#include "content/demo/pictures/picture_catalogue.h"

#include <nlohmann/json.hpp>

#include "content/demo/voices/voice_clips.h"
#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"

namespace demo::pictures {

namespace {

// Each code point is a hexadecimal string: "1f34e" becomes 0x1F34E. Text that does not start as a
// hex number makes std::stoul throw.
std::vector<char32_t> codepoints(const nlohmann::json& item) {
    std::vector<char32_t> out;
    for (const auto& hex : item.at("codepoints"))
        out.push_back(static_cast<char32_t>(std::stoul(hex.get<std::string>(), nullptr, 16)));
    return out;
}

}  // namespace

// Both lists must be present, though they may be empty. One bad item throws, so a half-filled
// catalogue is never returned.
PictureCatalogue PictureCatalogue::fromJson(const nlohmann::json& json) {
    PictureCatalogue catalogue;
    for (const auto& item : json.at("icons"))
        catalogue.icons_.push_back({item.at("name").get<std::string>(), codepoints(item)});
    for (const auto& item : json.at("pictures")) {
        CatalogueEntry entry;
        entry.name = item.at("name").get<std::string>();
        entry.codepoints = codepoints(item);
        entry.word = item.at("word").get<std::string>();
        entry.plain = item.at("plain").get<std::string>();
        entry.firstLetter = item.at("firstLetter").get<std::string>();
        entry.vowels = item.at("vowels").get<int>();
        entry.group = item.at("group").get<std::string>();
        // Left unset when absent, which keeps "not stated" apart from "unhealthy".
        if (item.contains("healthy")) entry.healthy = item.at("healthy").get<bool>();
        catalogue.entries_.push_back(std::move(entry));
    }
    return catalogue;
}

// Without a configured platform or a loaded file the result is empty with no warning from here.
// Catching std::exception covers both JSON errors and bad hex numbers.
PictureCatalogue PictureCatalogue::fromAssets(engine::World& world) {
    auto* platform = world.findService<engine::platform::PlatformServices>();
    if (!platform || !platform->configured()) return {};
    auto json = platform->resources().loadJson("pictures/catalogue");
    if (!json) return {};
    try {
        return fromJson(*json);
    } catch (const std::exception& e) {
        engine::ConsoleLog::warning(std::string("The picture catalogue cannot be read: ") + e.what());
        return {};
    }
}

// The query is first brought into clip-name form, so "șoarece" is compared as "soarece". With
// duplicate names the first entry wins.
const CatalogueEntry* PictureCatalogue::find(std::string_view nameOrWord) const {
    const std::string name = voices::clipName(nameOrWord);
    for (const CatalogueEntry& entry : entries_)
        if (entry.name == name) return &entry;
    return nullptr;
}

std::vector<const CatalogueEntry*> PictureCatalogue::inGroup(std::string_view group) const {
    std::vector<const CatalogueEntry*> out;
    for (const CatalogueEntry& entry : entries_)
        if (entry.group == group) out.push_back(&entry);
    return out;
}

// Compares the whole letter with its diacritics: "s" does not find "șoarece", whose first letter
// is "ș".
std::vector<const CatalogueEntry*> PictureCatalogue::startingWith(std::string_view letter) const {
    std::vector<const CatalogueEntry*> out;
    for (const CatalogueEntry& entry : entries_)
        if (entry.firstLetter == letter) out.push_back(&entry);
    return out;
}

}  // namespace demo::pictures
