/*
 * Reads a level's text and, if that gives a level, hands its clip and pictures to the context
 * under their field paths.
 */
#include "content/demo/games/leaves/leaves_level.h"
#include "content/demo/pack/level_reading.h"

namespace demo::games::leaves {

void checkLeavesLevel(const std::string& text, pack::LevelContext& context) {
    const auto level = pack::levelToCheck(text, context, readLeavesLevel);
    if (!level) return;
    context.clip("/instructionClip", level->instructionClip);
    context.seenPicture("/letterPicture", level->letterPicture);
    context.seenPicture("/basketPicture", level->basketPicture);
    // The index becomes part of the path, so the third picture goes in as /leafPictures/2.
    for (std::size_t i = 0; i < level->leafPictures.size(); ++i)
        context.seenPicture("/leafPictures/" + std::to_string(i), level->leafPictures[i]);
}

}  // namespace demo::games::leaves
