/*
 * Checks a garden level beyond its reading: hands the instruction clip and each picture to the
 * LevelContext together with the JSON path it came from, so that a fault can point at the field.
 */
#include "content/demo/games/garden/garden_level.h"
#include "content/demo/pack/level_reading.h"

namespace demo::games::garden {

void checkGardenLevel(const std::string& text, pack::LevelContext& context) {
    const auto level = pack::levelToCheck(text, context, readGardenLevel);
    // A level that could not be read has no fields to check.
    if (!level) return;
    context.clip("/instructionClip", level->instructionClip);
    context.seenPicture("/canPicture", level->canPicture);
    context.seenPicture("/waterPicture", level->waterPicture);
    for (std::size_t i = 0; i < level->cans.size(); ++i)
        context.seenPicture("/cans/" + std::to_string(i), level->cans[i]);
    for (std::size_t g = 0; g < level->gardens.size(); ++g)
        for (std::size_t b = 0; b < level->gardens[g].size(); ++b) {
            const std::string at = "/gardens/" + std::to_string(g) + "/" + std::to_string(b);
            context.seenPicture(at + "/owner", level->gardens[g][b].owner);
            context.seenPicture(at + "/flower", level->gardens[g][b].flower);
        }
}

}  // namespace demo::games::garden
