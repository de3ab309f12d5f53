#pragma once
// A profile's results, newest last, kept in "<profile>_history.json" of the data folder. The file is
// replaced whole after each result, so a kill leaves the old or the new list.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "src/interface/results/game_result.h"

namespace VimoUtils::Interface::Progress {

class ResultHistory {
public:
    static constexpr std::size_t kMaxResults = 2000;

    // Reads the profile's file; a missing one is an empty history, a damaged one too (with a warning,
    // and it is kept beside as "<file>.damaged" before the next write replaces it). Throws
    // ArgumentException for a profile name that is not a plain file name.
    ResultHistory(std::filesystem::path folder, std::string profile);

    const std::vector<GameResult>& results() const { return results_; }
    const std::string& profile() const { return profile_; }
    // Appends, drops the oldest beyond kMaxResults and rewrites the file. Throws IOException.
    void add(GameResult result);

    static std::filesystem::path fileOf(const std::filesystem::path& folder, std::string_view profile);
    // The profiles that have a history file in the folder, sorted.
    static std::vector<std::string> profilesIn(const std::filesystem::path& folder);

    // The file's text form, and its reading (entries that are not results are skipped).
    static std::string toText(const std::vector<GameResult>& results);
    static std::vector<GameResult> fromText(std::string_view text);

private:
    std::filesystem::path file_;
    std::string profile_;
    std::vector<GameResult> results_;
};

}  // namespace VimoUtils::Interface::Progress
