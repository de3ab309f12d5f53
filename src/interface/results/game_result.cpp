/*
 * Rates a result with 0 to 3 stars from the hearts left at its end.
 */
#include "src/interface/results/game_result.h"

namespace VimoUtils::Interface::Progress {

int starsOf(const GameResult& result) {
    if (!result.won) return 0;
    if (result.hearts <= 0 || result.heartsLeft >= result.hearts) return 3;
    // Doubling avoids a rounded half: of 5 hearts, 3 left give 2 stars (6 >= 5), 2 left give 1.
    return result.heartsLeft * 2 >= result.hearts ? 2 : 1;
}

}  // namespace VimoUtils::Interface::Progress
