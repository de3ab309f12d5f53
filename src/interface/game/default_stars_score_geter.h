#pragma once
// Star levels: below 17 % none (0), up to 49 % 50, up to 82 % 75, from 83 % 100.
#include "src/interface/game/i_stars_score_geter.h"

namespace VimoUtils::Interface {

class DefaultStarsScoreGeter : public IStarsScoreGeter {
public:
    int GetScore(int originalScore) override;
};

}  // namespace VimoUtils::Interface
