/*
 * Collects stored results from the history files of one profile or of a whole folder, and prints
 * any such list as CSV. The two steps share nothing but the vector, and stars are worked out by
 * starsOf while a row is written, since results do not carry them.
 */
#include "src/interface/progress/progress_export.h"

#include <system_error>

#include "src/common/exceptions.h"
#include "src/interface/results/result_history.h"

namespace VimoUtils::Interface::Progress {

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    // A field such as a"b comes out as "a""b".
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void writeProgressCsv(std::ostream& out, const std::vector<GameResult>& results) {
    out << "date,profile,chapter,game,won,stars,mistakes,seconds\r\n";
    for (const GameResult& r : results)
        out << csvField(r.when) << ',' << csvField(r.profile) << ',' << r.chapter << ',' << r.game << ','
            << (r.won ? 1 : 0) << ',' << starsOf(r) << ',' << r.mistakes << ',' << r.seconds << "\r\n";
}

std::vector<GameResult> resultsIn(const std::filesystem::path& folder, const std::string& profile) {
    std::vector<std::string> profiles = ResultHistory::profilesIn(folder);
    if (!profile.empty()) {
        // With an error code, a path that cannot be checked counts as no history instead of
        // throwing a filesystem error.
        std::error_code error;
        if (!std::filesystem::is_regular_file(ResultHistory::fileOf(folder, profile), error))
            throw ArgumentException("There are no results of the profile '" + profile + "'.", "profile");
        profiles = {profile};
    }
    std::vector<GameResult> all;
    for (const std::string& name : profiles) {
        // Opening a history also tidies up: a damaged file is renamed and contributes no rows.
        const ResultHistory history(folder, name);
        all.insert(all.end(), history.results().begin(), history.results().end());
    }
    return all;
}

}  // namespace VimoUtils::Interface::Progress
