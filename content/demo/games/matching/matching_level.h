#pragma once
// The level file of a picture matching scene: the pictures of the cards and of the big picture, how
// many are asked, the hearts, the character, what is shown and said.
#include <optional>
#include <string>
#include <vector>

#include "content/demo/games/characters.h"
#include "content/demo/games/game_backgrounds.h"
#include "content/demo/pack/pack_fault.h"

namespace demo::pack {
class LevelContext;
}

namespace demo::games::matching {

inline constexpr int kMatchingLevelVersion = 1;
inline constexpr int kMatchingCards = 4;  // one in each corner

struct MatchingLevel {
    std::vector<std::string> pictures;  // catalogue pictures, each shown big with its word spoken
    int picturesAsked = 0;              // big pictures in a game, none twice
    int hearts = 0;
    std::string instructionClip;
    GameTheme background = GameTheme::Meadow;
    Character character = Character::Elf;  // stands over a corner card
    std::string cardShinePicture;          // in a corner of every card until it is tapped
};

std::optional<MatchingLevel> readMatchingLevel(const std::string& text, const std::string& file,
                                               pack::PackFaults& faults);
// What a child needs to win it: every picture in the catalogue with its clip, the instruction's clip.
void checkMatchingLevel(const std::string& text, pack::LevelContext& context);

}  // namespace demo::games::matching
