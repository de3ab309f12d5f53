#pragma once
// Turns the percentage of right answers into the level the score scene shows.

namespace VimoUtils::Interface {

class IStarsScoreGeter {
public:
    virtual ~IStarsScoreGeter() = default;
    virtual int GetScore(int originalScore) = 0;
};

}  // namespace VimoUtils::Interface
