#pragma once
// One game a child played, as the records, the stars and the export see it.
#include <string>

namespace VimoUtils::Interface::Progress {

struct GameResult {
    std::string when;  // local date and time, "2027-01-04 16:40:05"
    std::string profile;
    int chapter = 0;
    int game = 0;
    bool won = false;
    int heartsLeft = 0;
    int hearts = 0;  // the game's hearts at its start; 0 for a game without hearts
    int mistakes = 0;
    int seconds = 0;
};

// 0 for a lost game; a win earns 3 with every heart kept, 2 with at least half of them, else 1.
int starsOf(const GameResult& result);

}  // namespace VimoUtils::Interface::Progress
