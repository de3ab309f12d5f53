/*
 * Keeps one profile's results in memory and mirrors them to a JSON file in the data folder. The
 * constructor loads that file through fromText, and add appends, trims and writes the whole list
 * back through toText. Reading is forgiving at two levels: a file that cannot be read as a whole
 * is set aside and the list starts empty, while a single bad entry is just left out. The static
 * functions hold the naming rule and the text form, so they work without an opened history.
 */
#include "src/interface/results/result_history.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/platform/atomic_file.h"
#include "src/common/exceptions.h"
#include "src/data/plain_file_name.h"
#include "src/data/text_file.h"
#include "src/interface/log/interface_log.h"

namespace VimoUtils::Interface::Progress {

namespace {

constexpr const char* kSuffix = "_history.json";
constexpr int kFormatVersion = 1;
// A result file of 2,000 entries is about 250 KB; anything far larger is not ours.
constexpr std::uintmax_t kMaxFileBytes = 4 * 1024 * 1024;

nlohmann::json toJson(const GameResult& r) {
    return {{"when", r.when},     {"profile", r.profile},   {"chapter", r.chapter},
            {"game", r.game},     {"won", r.won},           {"heartsLeft", r.heartsLeft},
            {"hearts", r.hearts}, {"mistakes", r.mistakes}, {"seconds", r.seconds}};
}

// Counts and times of a result are small and never negative.
bool readCount(const nlohmann::json& entry, const char* key, int& out) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer()) return false;
    // Read wide before narrowing, so 5000000000 fails the range check instead of being cut down to
    // some other int.
    const auto value = it->get<long long>();
    if (value < 0 || value > 1000000) return false;
    out = static_cast<int>(value);
    return true;
}

// On false, r may be partly filled and must be dropped, as fromText does.
bool fromJson(const nlohmann::json& entry, GameResult& r) {
    if (!entry.is_object()) return false;
    const auto when = entry.find("when");
    const auto profile = entry.find("profile");
    const auto won = entry.find("won");
    if (when == entry.end() || !when->is_string() || profile == entry.end() || !profile->is_string() ||
        won == entry.end() || !won->is_boolean())
        return false;
    r.when = when->get<std::string>();
    r.profile = profile->get<std::string>();
    r.won = won->get<bool>();
    return readCount(entry, "chapter", r.chapter) && readCount(entry, "game", r.game) &&
           readCount(entry, "heartsLeft", r.heartsLeft) && readCount(entry, "hearts", r.hearts) &&
           readCount(entry, "mistakes", r.mistakes) && readCount(entry, "seconds", r.seconds);
}

}  // namespace

// The initialisers run in the order the members are declared, file_ before profile_, so fileOf
// still sees the name before it is moved away. Swapping the two members would break this.
ResultHistory::ResultHistory(std::filesystem::path folder, std::string profile)
    : file_(fileOf(folder, profile)), profile_(std::move(profile)) {
    // A write a kill cut short leaves its temporary copy beside the file; nothing else would remove it.
    const std::string name = file_.filename().string();
    // The filter accepts this profile's file name alone, so the leftovers of other profiles are
    // not claimed here.
    engine::platform::removeLeftoverTemporaryFiles(folder, [&](std::string_view target) { return target == name; });
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return;
    try {
        // Checked before reading, so a huge file is never loaded; the throw lands in the catch
        // below and the file is treated as damaged.
        if (std::filesystem::file_size(file_) > kMaxFileBytes) throw IOException("the file is too large");
        results_ = fromText(Data::readTextFile(file_));
    } catch (const std::exception& e) {
        navWarning("The results of " + profile_ + " could not be read (" + e.what() + "); starting a new list.");
        // Moved aside because the next add would overwrite it. A failed rename is ignored, and an
        // earlier ".damaged" file is replaced.
        std::filesystem::rename(file_, file_.string() + ".damaged", error);
    }
}

void ResultHistory::add(GameResult result) {
    results_.push_back(std::move(result));
    // Entries are in order of arrival, so the oldest are at the front: with 2001 results the first
    // one goes.
    if (results_.size() > kMaxResults)
        results_.erase(results_.begin(), results_.begin() + static_cast<long>(results_.size() - kMaxResults));
    // The list has already grown here. If the write throws, the new result stays in memory and
    // goes out with the next write that succeeds.
    Data::replaceTextFile(file_, toText(results_));
}

std::filesystem::path ResultHistory::fileOf(const std::filesystem::path& folder, std::string_view profile) {
    if (profile.empty()) throw ArgumentException("A profile needs a name.", "profile");
    const std::string name = std::string(profile) + kSuffix;
    // The profile becomes part of a path, so the name is checked before it is joined to the
    // folder.
    Data::requirePlainFileName(name, "profile");
    return folder / name;
}

std::vector<std::string> ResultHistory::profilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> profiles;
    std::error_code error;
    const std::string suffix = kSuffix;
    // A folder that is missing or cannot be opened gives an empty list, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The strict comparison leaves out a file named just "_history.json", whose profile would
        // be empty and refused by fileOf. "copil2_history.json" yields "copil2".
        if (name.size() > suffix.size() && name.ends_with(suffix) && entry.is_regular_file(error))
            profiles.push_back(name.substr(0, name.size() - suffix.size()));
    }
    // Directory order is unspecified; sorting gives callers the same order each time.
    std::sort(profiles.begin(), profiles.end());
    return profiles;
}

std::string ResultHistory::toText(const std::vector<GameResult>& results) {
    nlohmann::json list = nlohmann::json::array();
    for (const GameResult& r : results) list.push_back(toJson(r));
    return nlohmann::json{{"version", kFormatVersion}, {"results", std::move(list)}}.dump(1);
}

std::vector<GameResult> ResultHistory::fromText(std::string_view text) {
    // Exceptions are switched off for parsing, so broken JSON comes back as a discarded value and
    // is reported as a FormatException.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) throw FormatException("not a results file");
    const bool ours = root.is_object() && root.contains("version") && root["version"].is_number_integer() &&
                      root["version"].get<long long>() == kFormatVersion && root.contains("results") &&
                      root["results"].is_array();
    if (!ours) throw FormatException("not a results file of version 1");
    std::vector<GameResult> results;
    for (const auto& entry : root["results"]) {
        GameResult r;
        // An entry skipped here is also gone from the file after the next add, which writes only
        // what was loaded.
        if (fromJson(entry, r)) results.push_back(std::move(r));
    }
    return results;
}

}  // namespace VimoUtils::Interface::Progress
