/*
 * Turns a matching level's text into a MatchingLevel. pack::readLevel is handed fillMatching,
 * which takes the fields one after the other; a field that gives no value gets a fallback and the
 * filling goes on. The rules between fields, such as enough pictures for the cards and no picture
 * twice, are tested along the way.
 */
#include "content/demo/games/matching/matching_level.h"

#include <algorithm>

#include "content/demo/pack/level_reading.h"
#include "content/demo/pack/look_names.h"

namespace demo::games::matching {

namespace {
constexpr std::size_t kMostPictures = 100;

void fillMatching(const pack::FieldReader& read, MatchingLevel& level) {
    level.pictures = read.names("/pictures", kMostPictures);
    const int count = static_cast<int>(level.pictures.size());
    // An empty list is passed over here; three pictures are a fault, four are enough.
    if (count > 0 && count < kMatchingCards)
        read.fault("/pictures", "has " + std::to_string(count) + " pictures, fewer than the " +
                                    std::to_string(kMatchingCards) + " cards");
    // Two cards with one picture: a tap on the other is a wrong answer the child cannot tell apart.
    for (std::size_t i = 0; i < level.pictures.size(); ++i)
        if (std::find(level.pictures.begin(), level.pictures.begin() + static_cast<std::ptrdiff_t>(i),
                      level.pictures[i]) != level.pictures.begin() + static_cast<std::ptrdiff_t>(i))
            read.fault("/pictures/" + std::to_string(i), "'" + level.pictures[i] + "' stands twice");
    // No value becomes 0, which the range 1 to 100 cannot give, so the comparison below knows to
    // skip it.
    level.picturesAsked = read.whole("/picturesAsked", 1, static_cast<int>(kMostPictures)).value_or(0);
    // With 6 pictures, asking for 6 passes and 7 is a fault, since a game asks no picture twice.
    if (level.picturesAsked > 0 && count > 0 && level.picturesAsked > count)
        read.fault("/picturesAsked", "is " + std::to_string(level.picturesAsked) + ", more than the " +
                                         std::to_string(count) + " pictures of /pictures");
    level.hearts = read.whole("/hearts", 1, 10).value_or(0);
    level.instructionClip = read.text("/instructionClip").value_or("");
    level.background = pack::readBackground(read).value_or(level.background);
    level.character = pack::readCharacter(read).value_or(level.character);
    level.cardShinePicture = read.text("/cardShinePicture").value_or("");
}
}  // namespace

std::optional<MatchingLevel> readMatchingLevel(const std::string& text, const std::string& file,
                                               pack::PackFaults& faults) {
    return pack::readLevel(text, file, faults, kMatchingLevelVersion, fillMatching);
}

}  // namespace demo::games::matching
