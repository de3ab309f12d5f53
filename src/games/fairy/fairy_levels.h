#pragma once
// The levels a fairy game plays, from the good cards drawn per level.
#include <vector>

// Empty levels are dropped, and no level asks for more good cards than there are cards: the surplus
// moves on to the following levels (new ones at the end if need be), so every level can be finished
// and the game's total stays the same.
std::vector<int> playableLevels(const std::vector<int>& levels, int cardCount);
