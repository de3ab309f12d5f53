/*
 * Condenses a child's game results into figures for display. Daily minutes reuse the daily limit's
 * summing, so both count a day alike. The per-game figures rely on the results being in the order
 * played.
 */
#include "src/interface/progress/parent_report.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <map>
#include <utility>

#include "src/interface/progress/daily_limit.h"

namespace VimoUtils::Interface::Progress {

namespace {

// Succeeds only if the whole text is a number that fits an int.
bool number(std::string_view text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

bool parseDay(std::string_view text, std::chrono::sys_days& out) {
    int y = 0, m = 0, d = 0;
    // The fixed length and dash positions are checked first, so the substr calls below stay in
    // range.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !number(text.substr(0, 4), y) ||
        !number(text.substr(5, 2), m) || !number(text.substr(8, 2), d))
        return false;
    const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                                           std::chrono::day(static_cast<unsigned>(d))};
    // Refuses dates that do not exist, such as 2027-02-30.
    if (!date.ok()) return false;
    out = date;
    return true;
}

// Zero padding gives exactly the form the results' dates have, which are compared as text.
std::string dayText(std::chrono::sys_days day) {
    const std::chrono::year_month_day date(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace

std::vector<DayMinutes> minutesPerDay(const std::vector<GameResult>& results, std::string_view today, int days) {
    std::chrono::sys_days last;
    if (days <= 0 || !parseDay(today, last)) return {};
    std::vector<DayMinutes> out;
    for (int i = days - 1; i >= 0; --i) {
        // Subtracting from a day count crosses months and years correctly: three days ending
        // 2027-01-02 start with 2026-12-31.
        const std::string day = dayText(last - std::chrono::days(i));
        const int seconds = DailyLimit::secondsPlayedOn(results, day, 0);
        // Rounds up without adding to the seconds first, which could overflow: 60 s gives 1, 61 s
        // gives 2, and 0 stays 0.
        out.push_back({day, seconds / 60 + (seconds % 60 != 0)});
    }
    return out;
}

std::vector<GameSummary> gameSummaries(const std::vector<GameResult>& results) {
    // The map's key order, chapter then game, becomes the order of the returned list.
    std::map<std::pair<int, int>, GameSummary> games;
    std::map<std::pair<int, int>, long long> mistakes;
    for (const GameResult& r : results) {
        const std::pair<int, int> key{r.chapter, r.game};
        GameSummary& s = games[key];
        s.chapter = r.chapter;
        s.game = r.game;
        ++s.plays;
        s.wins += r.won;
        mistakes[key] += r.mistakes;
        // Results are kept in the order played; the last one seen is the newest.
        s.lastPlay = r.when;
    }
    std::vector<GameSummary> out;
    for (auto& [key, s] : games) {
        // The division is sound because an entry exists only once a play was counted. Mistakes are
        // summed in a long long beside the summary.
        s.averageMistakes = static_cast<double>(mistakes[key]) / s.plays;
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<int> lastMistakes(const std::vector<GameResult>& results, int chapter, int game, int count) {
    std::vector<int> out;
    // Walks from the newest result back and stops once enough are found; a count of zero or less
    // gives none. Mistakes 5, 3, 4, 1 with count 2 collect 1, 4, and the reversal returns 4, 1.
    for (auto it = results.rbegin(); it != results.rend() && static_cast<int>(out.size()) < count; ++it)
        if (it->chapter == chapter && it->game == game) out.push_back(it->mistakes);
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace VimoUtils::Interface::Progress
