/*
 * Hands a level's instruction clip and pictures to the check context, each with the path of its
 * field, such as "/pointPictures/3" for the fourth point; a text that gives no level ends the
 * check at once.
 */
#include "content/demo/games/fairy_way/fairy_way_level.h"
#include "content/demo/pack/level_reading.h"

namespace demo::games::fairy_way {

void checkFairyWayLevel(const std::string& text, pack::LevelContext& context) {
    const auto level = pack::levelToCheck(text, context, readFairyWayLevel);
    if (!level) return;
    context.clip("/instructionClip", level->instructionClip);
    context.seenPicture("/boardPicture", level->boardPicture);
    for (std::size_t i = 0; i < level->pointPictures.size(); ++i)
        context.seenPicture("/pointPictures/" + std::to_string(i), level->pointPictures[i]);
}

}  // namespace demo::games::fairy_way
