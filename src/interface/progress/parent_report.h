#pragma once
// What the parent view shows of a child, from the child's results: minutes per day, each game's
// plays, wins, average mistakes and last play, and one game's mistakes over its last plays.
#include <string>
#include <string_view>
#include <vector>

#include "src/interface/results/game_result.h"

namespace VimoUtils::Interface::Progress {

struct DayMinutes {
    std::string day;  // "2027-01-04"
    int minutes = 0;  // rounded up: a game of 20 seconds shows
};

struct GameSummary {
    int chapter = 0, game = 0;
    int plays = 0, wins = 0;
    double averageMistakes = 0;
    std::string lastPlay;  // the newest result's date and time
};

// The `days` days ending with `today` ("2027-01-04"), oldest first; an unreadable `today` gives none.
std::vector<DayMinutes> minutesPerDay(const std::vector<GameResult>& results, std::string_view today, int days);
// One entry per game played, by chapter then game.
std::vector<GameSummary> gameSummaries(const std::vector<GameResult>& results);
// The mistakes of the game's last `count` plays, oldest first.
std::vector<int> lastMistakes(const std::vector<GameResult>& results, int chapter, int game, int count);

}  // namespace VimoUtils::Interface::Progress
