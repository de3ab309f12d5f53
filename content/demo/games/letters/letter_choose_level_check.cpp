/*
 * Checks the content of a level once it has been read: the instruction clip, the picture beside
 * the letter, and the two word lists against the letter. Without a level to check it stops early.
 */
#include "content/demo/games/letters/letter_choose_level.h"
#include "content/demo/games/letters/letter_words_check.h"
#include "content/demo/pack/level_reading.h"

namespace demo::games::letters {

void checkLetterChooseLevel(const std::string& text, pack::LevelContext& context) {
    const auto level = pack::levelToCheck(text, context, readLetterChooseLevel);
    if (!level) return;
    context.clip("/instructionClip", level->instructionClip);
    context.seenPicture("/letterPicture", level->letterPicture);
    checkLetterWords(context, level->letter, level->rightWords, level->wrongWords);
}

}  // namespace demo::games::letters
