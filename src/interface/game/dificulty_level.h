#pragma once
// The difficulty chosen before a game: 0 medium, 1 high.

namespace VimoUtils::Interface {

struct DificultyLevel {
    static inline int SelectedDifficulty = 0;
};

}  // namespace VimoUtils::Interface
