/*
 * Tests ascending bounds, so the first one above the score decides: 49 gives 50, while 50 already
 * gives 75.
 */
#include "src/interface/game/default_stars_score_geter.h"

namespace VimoUtils::Interface {

int DefaultStarsScoreGeter::GetScore(int originalScore) {
    if (originalScore < 17) return 0;
    if (originalScore < 50) return 50;
    if (originalScore < 83) return 75;
    return 100;
}

}  // namespace VimoUtils::Interface
