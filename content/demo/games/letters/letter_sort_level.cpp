/*
 * Turns the text of a sorting level into a LetterSortLevel. The shared pack reader calls
 * fillLetterSort, which copies the fields and then has needAtLeast compare both word lists with
 * what the game's fixed order deals. The limits come from the spawner's constants, so a change to
 * the order changes what level files must supply.
 */
#include "content/demo/games/letters/letter_sort_level.h"

#include "content/demo/pack/level_reading.h"
#include "content/demo/pack/look_names.h"
#include "src/games/letters/l_letter_sequence_spawner.h"

namespace demo::games::letters {

namespace {
constexpr std::size_t kMostWords = 100;
constexpr int kOrderRight = L_LetterSequenceSpawner::ORDER_RIGHT;
// The entries of the order that are not right are wrong, so the two minimums add up to
// ORDER_LENGTH.
constexpr int kOrderWrong = L_LetterSequenceSpawner::ORDER_LENGTH - L_LetterSequenceSpawner::ORDER_RIGHT;

// The game deals its order of right and wrong pictures, none twice: each list must cover its entries.
void needAtLeast(const pack::FieldReader& read, const std::string& pointer, const std::vector<std::string>& words,
                 int least) {
    // An empty list is passed over here, so this rule speaks only about lists that have words but
    // too few.
    if (!words.empty() && static_cast<int>(words.size()) < least)
        read.fault(pointer, "has " + std::to_string(words.size()) + " pictures, fewer than the " +
                                std::to_string(least) + " a game's order deals");
}

void fillLetterSort(const pack::FieldReader& read, LetterSortLevel& level) {
    level.letter = read.text("/letter").value_or("");
    level.letterShown = read.text("/letterShown").value_or("");
    level.letterPicture = read.text("/letterPicture").value_or("");
    level.withCaption = read.text("/withCaption").value_or("");
    level.withoutCaption = read.text("/withoutCaption").value_or("");
    level.basketPicture = read.text("/basketPicture").value_or("");
    // Capped at the length of the order, because a game cannot ask for more right answers than the
    // order has pictures.
    level.picturesAsked = read.whole("/picturesAsked", 1, L_LetterSequenceSpawner::ORDER_LENGTH).value_or(0);
    level.hearts = read.whole("/hearts", 1, 10).value_or(0);
    level.rightWords = read.names("/rightWords", kMostWords);
    level.wrongWords = read.names("/wrongWords", kMostWords);
    needAtLeast(read, "/rightWords", level.rightWords, kOrderRight);
    needAtLeast(read, "/wrongWords", level.wrongWords, kOrderWrong);
    level.instructionClip = read.text("/instructionClip").value_or("");
    level.background = pack::readBackground(read).value_or(level.background);
    // The range is 0.05 to 10 seconds; without a value the duration becomes 0.
    level.pictureFlySeconds = static_cast<float>(read.seconds("/pictureFlySeconds", 0.05, 10).value_or(0));
}
}  // namespace

std::optional<LetterSortLevel> readLetterSortLevel(const std::string& text, const std::string& file,
                                                   pack::PackFaults& faults) {
    return pack::readLevel(text, file, faults, kLetterSortLevelVersion, fillLetterSort);
}

}  // namespace demo::games::letters
