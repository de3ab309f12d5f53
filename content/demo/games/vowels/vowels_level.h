#pragma once
// The level file of a vowels scene: the words whose vowels are counted, how many are asked, the
// hearts, the wands, what is said and the pace.
#include <optional>
#include <string>
#include <vector>

#include "content/demo/games/characters.h"
#include "content/demo/games/game_backgrounds.h"
#include "content/demo/pack/pack_fault.h"

namespace demo::pack {
class LevelContext;
}

namespace demo::games::vowels {

inline constexpr int kVowelsLevelVersion = 1;
inline constexpr int kMostWands = 6;  // side by side across the screen

struct VowelsLevel {
    std::vector<std::string> words;  // catalogue pictures; each is shown with its word and spoken
    int picturesAsked = 0;           // a game is this many pictures, none asked twice
    int hearts = 0;
    int wands = 0;  // numbered 1 to wands
    std::string instructionClip;
    GameTheme background = GameTheme::Meadow;
    Character character = Character::Elf;
    float pictureSlideSeconds = 0;  // a picture's way down to the middle
    float wandMoveSeconds = 0;      // the wands' way up and down
};

// Null (and the faults) when the text is no level of this kind.
std::optional<VowelsLevel> readVowelsLevel(const std::string& text, const std::string& file, pack::PackFaults& faults);
// What a child needs to win it: every word a picture with its clip, no word with more vowels than wands.
void checkVowelsLevel(const std::string& text, pack::LevelContext& context);

}  // namespace demo::games::vowels
