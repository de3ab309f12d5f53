#pragma once
// The level file of a letter choice scene: the sound to find, the pictures with it and without it,
// the cards of a set, the hearts, what is shown and said.
#include <optional>
#include <string>
#include <vector>

#include "content/demo/games/game_backgrounds.h"
#include "content/demo/pack/pack_fault.h"

namespace demo::pack {
class LevelContext;
}

namespace demo::games::letters {

inline constexpr int kLetterChooseLevelVersion = 1;
inline constexpr int kMostCards = 5;  // side by side across the screen

struct LetterChooseLevel {
    std::string letter;         // the sound to find, as the catalogue's plain words write it ("m")
    std::string letterShown;    // written on the board ("M m")
    std::string letterPicture;  // a catalogue picture beside the letter, for a child who cannot read it
    std::string hint;           // the line under the cards
    int cards = 0;              // cards of a set
    int hearts = 0;
    std::vector<std::string> rightWords;  // every one is shown once, on one set or another
    std::vector<std::string> wrongWords;  // the other cards of a set
    std::string instructionClip;
    GameTheme background = GameTheme::Classroom;
};

std::optional<LetterChooseLevel> readLetterChooseLevel(const std::string& text, const std::string& file,
                                                       pack::PackFaults& faults);
// What a child needs to win it: the right words have the sound and the wrong ones not, enough wrong
// pictures for the wrong cards of a set, every picture with its clip.
void checkLetterChooseLevel(const std::string& text, pack::LevelContext& context);

}  // namespace demo::games::letters
