/*
 * Turns the text of a card game level into a LetterChooseLevel. The shared pack reader handles the
 * text and version and calls fillLetterChoose, which copies the fields and adds the one rule that
 * spans two of them.
 */
#include "content/demo/games/letters/letter_choose_level.h"

#include "content/demo/pack/level_reading.h"
#include "content/demo/pack/look_names.h"

namespace demo::games::letters {

namespace {
constexpr std::size_t kMostWords = 100;

// A field without a value falls back to an empty text or 0 and reading goes on. The rule on wrong
// pictures skips an empty list or a card count of 0; with 4 cards and 2 wrong words it faults,
// since 2 is less than 4 - 1 = 3.
void fillLetterChoose(const pack::FieldReader& read, LetterChooseLevel& level) {
    level.letter = read.text("/letter").value_or("");
    level.letterShown = read.text("/letterShown").value_or("");
    level.letterPicture = read.text("/letterPicture").value_or("");
    level.hint = read.text("/hint").value_or("");
    level.cards = read.whole("/cards", 1, kMostCards).value_or(0);
    level.hearts = read.whole("/hearts", 1, 10).value_or(0);
    level.rightWords = read.names("/rightWords", kMostWords);
    level.wrongWords = read.names("/wrongWords", kMostWords);
    // A set with one right card has all its other cards wrong, each another picture.
    if (level.cards > 0 && !level.wrongWords.empty() && static_cast<int>(level.wrongWords.size()) < level.cards - 1)
        read.fault("/wrongWords", "has " + std::to_string(level.wrongWords.size()) + " pictures, fewer than the " +
                                      std::to_string(level.cards - 1) + " wrong cards a set of " +
                                      std::to_string(level.cards) + " can have");
    level.instructionClip = read.text("/instructionClip").value_or("");
    // Without a readable background the default set in LetterChooseLevel stays.
    level.background = pack::readBackground(read).value_or(level.background);
}
}  // namespace

std::optional<LetterChooseLevel> readLetterChooseLevel(const std::string& text, const std::string& file,
                                                       pack::PackFaults& faults) {
    return pack::readLevel(text, file, faults, kLetterChooseLevelVersion, fillLetterChoose);
}

}  // namespace demo::games::letters
