#pragma once
// The level file of a hiding mouse scene: the rooms one after the other, each with its furniture
// (where it stands and whether the mouse hides behind it) and the questions asked in it, the hearts,
// what is said and the pace.
#include <optional>
#include <string>
#include <vector>

#include "content/demo/games/characters.h"
#include "content/demo/games/game_backgrounds.h"
#include "content/demo/pack/pack_fault.h"

namespace demo::pack {
class LevelContext;
}

namespace demo::games::mouse {

inline constexpr int kMouseLevelVersion = 1;

// Where the mouse hides behind a piece and where it pops out to, in the view's units from the
// piece's middle.
struct MouseHiding {
    float x = 0, y = 0;
    bool upwards = false;  // out over the top, else out to the side
    float out = 0;         // the y (upwards) or x it pops out to
};

struct Furniture {
    std::string picture;  // a catalogue picture or icon
    std::string place;    // the name the questions use ("sub pat")
    float x = 0, y = 0;   // its middle in the room, in the view's units
    float height = 0;
    std::optional<MouseHiding> mouse;  // none: the mouse never hides there
};

struct MouseQuestion {
    std::string place;  // a furniture's place in its room that hides the mouse
    std::string clip;   // says where the mouse is
};

struct MouseRoom {
    std::string name;  // the room's object ("Dormitor")
    GameTheme background = GameTheme::Room;
    std::vector<Furniture> furniture;
    std::vector<MouseQuestion> questions;  // one is asked at random
};

struct MouseGameLevel {
    std::vector<MouseRoom> rooms;  // the first is shown when the game opens
    int hearts = 0;
    std::string instructionClip;
    std::vector<std::string> refusalClips;  // one at random after a wrong place
    std::string mouseClip;                  // the mouse's squeak as it pops out
    Character character = Character::Mouse;
    float panSeconds = 0;  // the view's way to the next room
    float popSeconds = 0;  // the mouse's way out
};

std::optional<MouseGameLevel> readMouseLevel(const std::string& text, const std::string& file,
                                             pack::PackFaults& faults);
// What a child needs to win it: every question's clip, every picture in the catalogue, the
// instruction's, refusals' and squeak's clips.
void checkMouseLevel(const std::string& text, pack::LevelContext& context);

}  // namespace demo::games::mouse
