#pragma once
// The results as a CSV table (RFC 4180: a header row, CRLF line ends, fields quoted where needed).
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "src/interface/results/game_result.h"

namespace VimoUtils::Interface::Progress {

// "date,profile,chapter,game,won,stars,mistakes,seconds", then one row per result.
void writeProgressCsv(std::ostream& out, const std::vector<GameResult>& results);
// A field as RFC 4180 writes it: quoted, with inner quotes doubled, when it holds a comma, a quote or a line end.
std::string csvField(std::string_view text);

// The results of every profile with a history in `folder` (or of `profile` only, when not empty),
// oldest first per profile. Throws ArgumentException for a named profile without a history.
std::vector<GameResult> resultsIn(const std::filesystem::path& folder, const std::string& profile);

}  // namespace VimoUtils::Interface::Progress
