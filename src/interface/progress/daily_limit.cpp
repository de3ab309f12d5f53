/*
 * Does the arithmetic of the daily limit without any state beyond the chosen minutes. Days are
 * compared as the first ten characters of a date text.
 */
#include "src/interface/progress/daily_limit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VimoUtils::Interface::Progress {

namespace {
constexpr std::size_t kDayLength = 10;  // "2027-01-04"
}

DailyLimit::DailyLimit(int minutes)
    : minutes_(std::find(CHOICES.begin(), CHOICES.end(), minutes) != CHOICES.end() ? minutes : 0) {}

std::string DailyLimit::dayOf(std::string_view when) { return std::string(when.substr(0, kDayLength)); }

int DailyLimit::secondsPlayedOn(const std::vector<GameResult>& results, std::string_view day, double runningSeconds) {
    // Summed wide: a hand-made history must not wrap around.
    long long total = 0;
    // Times too short to hold a full date are skipped.
    for (const GameResult& r : results)
        if (r.when.size() >= kDayLength && std::string_view(r.when).substr(0, kDayLength) == day) total += r.seconds;
    // NaN, infinite and negative times add nothing; the cap keeps llround within range.
    if (std::isfinite(runningSeconds) && runningSeconds > 0) total += std::llround(std::min(runningSeconds, 1e9));
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

bool DailyLimit::reached(int secondsPlayed, std::string_view today, std::string_view liftedOn) const {
    // An empty liftedOn must not count as a match, even if today is empty too.
    if (off() || (!liftedOn.empty() && liftedOn == today)) return false;
    // Reaching the limit exactly is enough: 15 minutes is reached at 900 seconds.
    return secondsPlayed >= minutes_ * 60;
}

}  // namespace VimoUtils::Interface::Progress
