/*
 * Evens out the levels by carrying each surplus forward.
 */
#include "src/games/fairy/fairy_levels.h"

#include <algorithm>

#include "src/common/exceptions.h"

std::vector<int> playableLevels(const std::vector<int>& levels, int cardCount) {
    // With no cards a surplus could never shrink, and the loop would not end.
    if (cardCount <= 0) throw VimoUtils::ArgumentException("The fairy game needs at least one card!", "cardCount");
    std::vector<int> playable;
    int carried = 0;
    // With 3 cards, {0, 7} becomes {3, 3, 1}; negative entries count as zero.
    for (std::size_t i = 0; i < levels.size() || carried > 0; ++i) {
        const int wanted = (i < levels.size() ? std::max(levels[i], 0) : 0) + carried;
        const int dealt = std::min(wanted, cardCount);
        carried = wanted - dealt;
        if (dealt > 0) playable.push_back(dealt);
    }
    return playable;
}
