/*
 * Checks a parsed level against the pack: the instruction needs its clip, and each word needs a
 * catalogue picture whose vowel count has a wand.
 */
#include "content/demo/games/vowels/vowels_level.h"
#include "content/demo/pack/level_reading.h"
#include "content/demo/pictures/picture_catalogue.h"

namespace demo::games::vowels {

void checkVowelsLevel(const std::string& text, pack::LevelContext& context) {
    const auto level = pack::levelToCheck(text, context, readVowelsLevel);
    if (!level) return;
    context.clip("/instructionClip", level->instructionClip);
    for (std::size_t i = 0; i < level->words.size(); ++i) {
        const std::string at = "/words/" + std::to_string(i);
        const pictures::CatalogueEntry* entry = context.picture(at, level->words[i]);
        // Wands are numbered from 1, so with 4 wands a word of 0 or 5 vowels has no right answer.
        // Without an entry there is no count to compare.
        if (entry && (entry->vowels < 1 || entry->vowels > level->wands))
            context.fault(at, "'" + level->words[i] + "' has " + std::to_string(entry->vowels) +
                                  " vowels, and the wands go from 1 to " + std::to_string(level->wands));
    }
}

}  // namespace demo::games::vowels
