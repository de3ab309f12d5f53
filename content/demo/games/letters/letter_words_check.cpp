/*
 * Looks up a letter game's right and wrong words in one pass and reports, at the word's own
 * pointer, a picture whose plain text disagrees with the list it stands in.
 */
#include "content/demo/games/letters/letter_words_check.h"

#include "content/demo/pack/level_context.h"
#include "content/demo/pictures/picture_catalogue.h"

namespace demo::games::letters {

void checkLetterWords(pack::LevelContext& context, const std::string& letter, const std::vector<std::string>& right,
                      const std::vector<std::string>& wrong) {
    for (const bool isRight : {true, false}) {
        const auto& words = isRight ? right : wrong;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string at = (isRight ? "/rightWords/" : "/wrongWords/") + std::to_string(i);
            const pictures::CatalogueEntry* entry = context.picture(at, words[i]);
            // For the letter "s", "masa" passes as a right word and is a fault as a wrong one.
            // Without an entry there is no text to judge.
            if (entry && (entry->plain.find(letter) != std::string::npos) != isRight)
                context.fault(at, "'" + words[i] + "' " + (isRight ? "has no " : "has the ") + "sound " + letter +
                                      (isRight ? ", and it is a right picture" : ", and it is a wrong picture"));
        }
    }
}

}  // namespace demo::games::letters
