#pragma once
// The level file of a letter sorting scene: the sound, the pictures with it (for Kavo) and without it
// (for the basket), the answers a game asks, the hearts, what is shown and said, the pace.
#include <optional>
#include <string>
#include <vector>

#include "content/demo/games/game_backgrounds.h"
#include "content/demo/pack/pack_fault.h"

namespace demo::pack {
class LevelContext;
}

namespace demo::games::letters {

inline constexpr int kLetterSortLevelVersion = 1;

struct LetterSortLevel {
    std::string letter;                       // the sound, as the catalogue's plain words write it ("r")
    std::string letterShown;                  // on the disc above Kavo ("R")
    std::string letterPicture;                // a catalogue picture beside it
    std::string withCaption, withoutCaption;  // under Kavo and under the basket
    std::string basketPicture;
    int picturesAsked = 0;  // right answers that end a game
    int hearts = 0;
    std::vector<std::string> rightWords;  // at least the right entries of the game's order
    std::vector<std::string> wrongWords;  // at least its wrong entries
    std::string instructionClip;
    GameTheme background = GameTheme::Classroom;
    float pictureFlySeconds = 0;  // a picture's way in and to its place
};

std::optional<LetterSortLevel> readLetterSortLevel(const std::string& text, const std::string& file,
                                                   pack::PackFaults& faults);
// What a child needs to win it: the right words have the sound and the wrong ones not, each picture
// with its clip.
void checkLetterSortLevel(const std::string& text, pack::LevelContext& context);

}  // namespace demo::games::letters
