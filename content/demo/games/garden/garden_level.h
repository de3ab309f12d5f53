#pragma once
// The level file of a garden scene: the gardens with their beds (each bed a character's flowers), how
// many flowers are asked in a garden, the cans' owners, the hearts, what is shown and said, the pace.
#include <optional>
#include <string>
#include <vector>

#include "content/demo/games/game_backgrounds.h"
#include "content/demo/pack/pack_fault.h"

namespace demo::pack {
class LevelContext;
}

namespace demo::games::garden {

inline constexpr int kGardenLevelVersion = 1;
inline constexpr std::size_t kBedsInGarden = 3;  // side by side across the view
inline constexpr std::size_t kMostGardens = 4;
inline constexpr std::size_t kMostCans = 4;  // in one row under the beds

struct GardenBed {
    std::string owner;   // the picture of the character it belongs to ("elf")
    std::string flower;  // the picture of its two flowers
};

struct GardenLevel {
    std::vector<std::vector<GardenBed>> gardens;  // shown one after the other, each of kBedsInGarden beds
    int flowersAsked = 0;                         // flowers watered in a garden
    std::vector<std::string> cans;                // the owners of the cans, left to right
    std::string canPicture, waterPicture;
    int hearts = 0;
    std::string instructionClip;
    GameTheme background = GameTheme::Garden;
    float canSecondsPerUnit = 0;  // a can's flight to a flower, per unit of its way
};

std::optional<GardenLevel> readGardenLevel(const std::string& text, const std::string& file, pack::PackFaults& faults);
// What a child needs to win it: every bed's owner has a can, every picture in the catalogue, the
// instruction with its clip.
void checkGardenLevel(const std::string& text, pack::LevelContext& context);

}  // namespace demo::games::garden
