#pragma once
// The daily limit a parent chooses: off, or 15 to 60 minutes of play a day. Minutes played today come
// from the child's results of today and the game being played. Once reached, only the parent gate lets
// the child go on that day.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "src/interface/results/game_result.h"

namespace VimoUtils::Interface::Progress {

class DailyLimit {
public:
    // The choices offered, in minutes; 0 is off.
    static constexpr std::array<int, 5> CHOICES{0, 15, 30, 45, 60};

    // A stored value that is not one of the choices is off.
    explicit DailyLimit(int minutes);
    int minutes() const { return minutes_; }
    bool off() const { return minutes_ == 0; }

    // Seconds played on `day` ("2027-01-04"): the results of that day plus the running game's seconds.
    static int secondsPlayedOn(const std::vector<GameResult>& results, std::string_view day, double runningSeconds);
    // The local date part of a result's time ("2027-01-04 16:40:05" gives "2027-01-04").
    static std::string dayOf(std::string_view when);

    // Whether `secondsPlayed` reach the limit, unless a parent let the child go on today (`liftedOn`
    // holds the day the gate was passed, or is empty).
    bool reached(int secondsPlayed, std::string_view today, std::string_view liftedOn) const;

private:
    int minutes_ = 0;
};

}  // namespace VimoUtils::Interface::Progress
