#include "content/demo/games/letters/letter_choose_level.h"
#include "content/demo/pack/level_reading.h"
#include "content/demo/pictures/picture_catalogue.h"

namespace demo::games::letters {

void checkLetterChooseLevel(const std::string& text, pack::LevelContext& context) {
    const auto level = pack::levelToCheck(text, context, readLetterChooseLevel);
    if (!level) return;
    context.clip("/instructionClip", level->instructionClip);
    context.picture("/letterPicture", level->letterPicture);
    for (const bool right : {true, false}) {
        const auto& words = right ? level->rightWords : level->wrongWords;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string at = (right ? "/rightWords/" : "/wrongWords/") + std::to_string(i);
            const pictures::CatalogueEntry* entry = context.picture(at, words[i]);
            if (entry && (entry->plain.find(level->letter) != std::string::npos) != right)
                context.fault(at, "'" + words[i] + "' " + (right ? "has no " : "has the ") + "sound " + level->letter +
                                      (right ? ", and it is a right picture" : ", and it is a wrong picture"));
        }
    }
}

}  // namespace demo::games::letters
