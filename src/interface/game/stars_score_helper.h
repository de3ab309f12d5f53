#pragma once
// The last star-scored game's percentage and the getter that turns it into a level, kept for the run.
#include <memory>

#include "src/interface/game/i_stars_score_geter.h"

namespace VimoUtils::Interface {

class StarsScoreHelper {
public:
    // A DefaultStarsScoreGeter is created when none is set.
    static IStarsScoreGeter& iGeter();
    static void setIGeter(std::shared_ptr<IStarsScoreGeter> geter);
    static void ResetScoreGeter();
    static int GetScore() { return iGeter().GetScore(LastScore); }

    static inline int LastScore = 0;

private:
    static inline std::shared_ptr<IStarsScoreGeter> geter_;
};

}  // namespace VimoUtils::Interface
