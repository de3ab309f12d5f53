#pragma once
// The level file of a falling leaves scene: the letter to catch and the others on the leaves, the
// leaves' pictures, how many are caught to win, the hearts, what is shown and said, the pace.
#include <optional>
#include <string>
#include <vector>

#include "content/demo/games/game_backgrounds.h"
#include "content/demo/pack/pack_fault.h"

namespace demo::pack {
class LevelContext;
}

namespace demo::games::leaves {

inline constexpr int kLeavesLevelVersion = 1;

struct LeavesLevel {
    std::string letter;                     // on the leaves to catch, and on the disc by the basket ("T")
    std::vector<std::string> otherLetters;  // on the other leaves
    std::vector<std::string> leafPictures;  // catalogue pictures a leaf looks like, one at random
    std::string letterPicture;              // a catalogue picture beside the disc
    std::string basketPicture;
    int leavesToCatch = 0;
    int hearts = 0;
    std::string instructionClip;
    GameTheme background = GameTheme::Autumn;
    float fallSeconds = 0;   // a leaf's way down
    float spawnSeconds = 0;  // between two leaves
};

std::optional<LeavesLevel> readLeavesLevel(const std::string& text, const std::string& file, pack::PackFaults& faults);
// Every picture of it in the catalogue, the instruction with its clip.
void checkLeavesLevel(const std::string& text, pack::LevelContext& context);

}  // namespace demo::games::leaves
