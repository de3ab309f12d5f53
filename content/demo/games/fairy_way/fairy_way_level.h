#pragma once
// The level file of a fairy way scene: the lesson's letter and the other signposts' letters, the
// pictures on the map's points, the hearts, the fairy, what is said and the pace of her flight.
#include <optional>
#include <string>
#include <vector>

#include "content/demo/games/characters.h"
#include "content/demo/games/game_backgrounds.h"
#include "content/demo/pack/pack_fault.h"

namespace demo::pack {
class LevelContext;
}

namespace demo::games::fairy_way {

inline constexpr int kFairyWayLevelVersion = 1;
inline constexpr std::size_t kMapPoints = 7;  // the map's points in code's order, the goal last

struct FairyWayLevel {
    std::string letter;                      // on the right signposts and on the board ("m")
    std::vector<std::string> otherLetters;   // on the wrong signposts, one at random
    std::vector<std::string> pointPictures;  // catalogue pictures, one on each map point, the goal last
    std::string boardPicture;                // beside the letter board
    int hearts = 0;
    std::string instructionClip;
    GameTheme background = GameTheme::Magic;
    Character character = Character::Fairy;  // who flies the way
    float flightSeconds = 0;                 // one flight from point to point
};

std::optional<FairyWayLevel> readFairyWayLevel(const std::string& text, const std::string& file,
                                               pack::PackFaults& faults);
// Every picture of it in the catalogue, the instruction with its clip.
void checkFairyWayLevel(const std::string& text, pack::LevelContext& context);

}  // namespace demo::games::fairy_way
