/*
 * Turns the text of a level file into a LeavesLevel. readLeavesLevel hands fillLeaves and the
 * level version to pack::readLevel, and fillLeaves copies the fields over through the reader. A
 * single value that can't be had falls back to an empty text or zero.
 */
#include "content/demo/games/leaves/leaves_level.h"

#include <algorithm>

#include "content/demo/pack/level_reading.h"
#include "content/demo/pack/look_names.h"

namespace demo::games::leaves {

namespace {
constexpr std::size_t kMostLetters = 20;
constexpr std::size_t kMostLooks = 10;

void fillLeaves(const pack::FieldReader& read, LeavesLevel& level) {
    level.letter = read.text("/letter").value_or("");
    level.otherLetters = read.names("/otherLetters", kMostLetters);
    // The letter to catch becomes index 0 on a leaf and the others follow it, so a repeat here
    // would put the same letter on leaves that count as wrong.
    if (std::find(level.otherLetters.begin(), level.otherLetters.end(), level.letter) != level.otherLetters.end())
        read.fault("/otherLetters", "holds the letter to catch, '" + level.letter + "'");
    level.leafPictures = read.names("/leafPictures", kMostLooks);
    level.letterPicture = read.text("/letterPicture").value_or("");
    level.basketPicture = read.text("/basketPicture").value_or("");
    level.leavesToCatch = read.whole("/leavesToCatch", 1, 50).value_or(0);
    level.hearts = read.whole("/hearts", 1, 10).value_or(0);
    level.instructionClip = read.text("/instructionClip").value_or("");
    // With no background read, the struct's own default, Autumn, stays.
    level.background = pack::readBackground(read).value_or(level.background);
    level.fallSeconds = static_cast<float>(read.seconds("/fallSeconds", 1, 60).value_or(0));
    level.spawnSeconds = static_cast<float>(read.seconds("/spawnSeconds", 0.2, 10).value_or(0));
}
}  // namespace

std::optional<LeavesLevel> readLeavesLevel(const std::string& text, const std::string& file, pack::PackFaults& faults) {
    return pack::readLevel(text, file, faults, kLeavesLevelVersion, fillLeaves);
}

}  // namespace demo::games::leaves
