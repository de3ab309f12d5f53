/*
 * Reads a matching level from text and, when that gives a level, hands its clip and pictures to
 * the context, each with the pointer of the field it came from.
 */
#include "content/demo/games/matching/matching_level.h"
#include "content/demo/pack/level_reading.h"

namespace demo::games::matching {

void checkMatchingLevel(const std::string& text, pack::LevelContext& context) {
    const auto level = pack::levelToCheck(text, context, readMatchingLevel);
    if (!level) return;
    context.clip("/instructionClip", level->instructionClip);
    context.seenPicture("/cardShinePicture", level->cardShinePicture);
    for (std::size_t i = 0; i < level->pictures.size(); ++i)
        context.picture("/pictures/" + std::to_string(i), level->pictures[i]);
}

}  // namespace demo::games::matching
