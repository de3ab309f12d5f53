/*
 * Turns the text of a level file into a FairyWayLevel: the shared reader gets the expected version
 * and a filler that copies the fields one by one. A field without a usable value becomes empty or
 * zero, or keeps the struct's default for background and character. Rules between values are
 * reported as faults under the path they concern.
 */
#include "content/demo/games/fairy_way/fairy_way_level.h"

#include <algorithm>

#include "content/demo/pack/level_reading.h"
#include "content/demo/pack/look_names.h"

namespace demo::games::fairy_way {

namespace {
constexpr std::size_t kMostLetters = 20;

void fillFairyWay(const pack::FieldReader& read, FairyWayLevel& level) {
    level.letter = read.text("/letter").value_or("");
    level.otherLetters = read.names("/otherLetters", kMostLetters);
    // The scene counts the signpost child after the other letters as the right one, so a second
    // copy among them would look right and count as wrong.
    if (std::find(level.otherLetters.begin(), level.otherLetters.end(), level.letter) != level.otherLetters.end())
        read.fault("/otherLetters", "holds the lesson's letter, '" + level.letter + "'");
    level.pointPictures = read.names("/pointPictures", kMapPoints);
    // An empty list gets no count fault here; a list of 6 does, as the scene takes one picture for
    // each of the 7 points.
    if (!level.pointPictures.empty() && level.pointPictures.size() != kMapPoints)
        read.fault("/pointPictures", "has " + std::to_string(level.pointPictures.size()) + " pictures, the map has " +
                                         std::to_string(kMapPoints) + " points");
    level.boardPicture = read.text("/boardPicture").value_or("");
    level.hearts = read.whole("/hearts", 1, 10).value_or(0);
    level.instructionClip = read.text("/instructionClip").value_or("");
    level.background = pack::readBackground(read).value_or(level.background);
    level.character = pack::readCharacter(read).value_or(level.character);
    level.flightSeconds = static_cast<float>(read.seconds("/flightSeconds", 0.2, 10).value_or(0));
}
}  // namespace

std::optional<FairyWayLevel> readFairyWayLevel(const std::string& text, const std::string& file,
                                               pack::PackFaults& faults) {
    return pack::readLevel(text, file, faults, kFairyWayLevelVersion, fillFairyWay);
}

}  // namespace demo::games::fairy_way
