/*
 * Reads a mouse level from text and, when that gives a level, passes its clips and furniture
 * pictures to the context, each with the pointer of the field it stands in.
 */
#include "content/demo/games/mouse/mouse_game_level.h"
#include "content/demo/pack/level_reading.h"

namespace demo::games::mouse {

void checkMouseLevel(const std::string& text, pack::LevelContext& context) {
    const auto level = pack::levelToCheck(text, context, readMouseLevel);
    if (!level) return;
    context.clip("/instructionClip", level->instructionClip);
    context.clip("/mouseClip", level->mouseClip);
    for (std::size_t i = 0; i < level->refusalClips.size(); ++i)
        context.clip("/refusalClips/" + std::to_string(i), level->refusalClips[i]);
    for (std::size_t r = 0; r < level->rooms.size(); ++r) {
        // The indexes go into the pointer: the second question of the first room is checked as
        // /rooms/0/questions/1/clip.
        const std::string at = "/rooms/" + std::to_string(r);
        const MouseRoom& room = level->rooms[r];
        for (std::size_t f = 0; f < room.furniture.size(); ++f)
            context.seenPicture(at + "/furniture/" + std::to_string(f) + "/picture", room.furniture[f].picture);
        for (std::size_t q = 0; q < room.questions.size(); ++q)
            context.clip(at + "/questions/" + std::to_string(q) + "/clip", room.questions[q].clip);
    }
}

}  // namespace demo::games::mouse
