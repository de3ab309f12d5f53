/*
 * Checks the content of a sorting level once it has been read: the instruction clip, the letter's
 * and the basket's pictures, and both word lists against the letter. Without a level to check it
 * stops early.
 */
#include "content/demo/games/letters/letter_sort_level.h"
#include "content/demo/games/letters/letter_words_check.h"
#include "content/demo/pack/level_reading.h"

namespace demo::games::letters {

void checkLetterSortLevel(const std::string& text, pack::LevelContext& context) {
    const auto level = pack::levelToCheck(text, context, readLetterSortLevel);
    if (!level) return;
    context.clip("/instructionClip", level->instructionClip);
    context.seenPicture("/letterPicture", level->letterPicture);
    context.seenPicture("/basketPicture", level->basketPicture);
    checkLetterWords(context, level->letter, level->rightWords, level->wrongWords);
}

}  // namespace demo::games::letters
