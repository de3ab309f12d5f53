// The level readers: any text is a level a child can play or faults, never a crash or a level that
// breaks its scene (no words, more asked than there are, no wand, a set or round that cannot be dealt).
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/demo/games/fairy_way/fairy_way_level.h"
#include "content/demo/games/garden/garden_level.h"
#include "content/demo/games/leaves/leaves_level.h"
#include "content/demo/games/letters/letter_choose_level.h"
#include "content/demo/games/letters/letter_sort_level.h"
#include "content/demo/games/matching/matching_level.h"
#include "content/demo/games/mouse/mouse_game_level.h"
#include "content/demo/games/vowels/vowels_level.h"
#include "tests/fuzz/fuzz_support.h"

// Gives the same text to eight level readers in turn, each of which must return either a level its
// scene can use or no level and at least one fault. The fault list is shared and cleared between
// readers, because a fault left by an earlier one would make a silent refusal look explained. The
// path passed along is only a name, since the content comes from memory. A broken property aborts
// inside require, so reaching the return means that all the readers kept their rules.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    demo::pack::PackFaults faults;
    if (const auto level = demo::games::vowels::readVowelsLevel(text, "levels/v.json", faults)) {
        vimo_fuzz::require(faults.empty(), "a level read has no fault");
        // With 5 words, 1 to 5 pictures may be asked. The size is cast so that both sides are
        // compared as signed numbers.
        vimo_fuzz::require(level->picturesAsked >= 1 && level->picturesAsked <= static_cast<int>(level->words.size()),
                           "the pictures asked are among the words");
        vimo_fuzz::require(level->wands >= 1 && level->wands <= demo::games::vowels::kMostWands, "wands fit");
        vimo_fuzz::require(level->hearts >= 1 && level->pictureSlideSeconds > 0 && level->wandMoveSeconds > 0,
                           "a level has hearts and a pace");
    } else {
        vimo_fuzz::require(!faults.empty(), "a refused level says why");
    }
    faults.clear();
    if (const auto level = demo::games::letters::readLetterChooseLevel(text, "levels/l.json", faults)) {
        // A set needs one right word and wrong words for the remaining cards: 4 cards take at
        // least 3 wrong words, and a single card takes none.
        vimo_fuzz::require(level->cards >= 1 && level->cards <= demo::games::letters::kMostCards, "cards fit");
        vimo_fuzz::require(!level->rightWords.empty() && static_cast<int>(level->wrongWords.size()) >= level->cards - 1,
                           "every set can be dealt");
    } else {
        vimo_fuzz::require(!faults.empty(), "a refused level says why");
    }
    faults.clear();
    if (const auto level = demo::games::letters::readLetterSortLevel(text, "levels/s.json", faults)) {
        // The minimums of 9 right and 5 wrong words are fixed and do not depend on how many
        // pictures are asked.
        vimo_fuzz::require(level->picturesAsked >= 1 && level->rightWords.size() >= 9 && level->wrongWords.size() >= 5,
                           "the sorting order can be dealt");
    } else {
        vimo_fuzz::require(!faults.empty(), "a refused level says why");
    }
    faults.clear();
    if (const auto level = demo::games::leaves::readLeavesLevel(text, "levels/f.json", faults)) {
        vimo_fuzz::require(!level->leafPictures.empty() && level->leavesToCatch >= 1 && level->fallSeconds > 0,
                           "leaves fall and can be caught");
    } else {
        vimo_fuzz::require(!faults.empty(), "a refused level says why");
    }
    faults.clear();
    if (const auto level = demo::games::fairy_way::readFairyWayLevel(text, "levels/w.json", faults)) {
        // The picture count must match the map points exactly; one too many fails just as one too
        // few does.
        vimo_fuzz::require(level->pointPictures.size() == demo::games::fairy_way::kMapPoints &&
                               !level->otherLetters.empty() && level->flightSeconds > 0,
                           "every map point has its picture, a wrong signpost its letter, the fairy a pace");
    } else {
        vimo_fuzz::require(!faults.empty(), "a refused level says why");
    }
    faults.clear();
    if (const auto level = demo::games::matching::readMatchingLevel(text, "levels/p.json", faults)) {
        const auto pictures = static_cast<int>(level->pictures.size());
        // Two separate lower limits on the pictures: enough to fill the cards, and no fewer than
        // the number asked.
        vimo_fuzz::require(pictures >= demo::games::matching::kMatchingCards && level->picturesAsked >= 1 &&
                               level->picturesAsked <= pictures,
                           "every round can be dealt");
    } else {
        vimo_fuzz::require(!faults.empty(), "a refused level says why");
    }
    faults.clear();
    if (const auto level = demo::games::garden::readGardenLevel(text, "levels/g.json", faults)) {
        // Starts from whether there are gardens at all, because the loop below would pass an empty
        // list without checking anything.
        bool beds = !level->gardens.empty();
        // One garden with too few or too many beds turns the result false, and later gardens
        // cannot turn it back.
        for (const auto& garden : level->gardens) beds = beds && garden.size() == demo::games::garden::kBedsInGarden;
        vimo_fuzz::require(beds && !level->cans.empty() && level->flowersAsked >= 1 && level->canSecondsPerUnit > 0,
                           "every garden has its beds, every flower a can");
    } else {
        vimo_fuzz::require(!faults.empty(), "a refused level says why");
    }
    faults.clear();
    if (const auto level = demo::games::mouse::readMouseLevel(text, "levels/h.json", faults)) {
        // Likewise false for a level without rooms. A room needs both lists filled, so questions
        // without furniture fail the level too.
        bool askable = !level->rooms.empty();
        for (const auto& room : level->rooms) askable = askable && !room.questions.empty() && !room.furniture.empty();
        vimo_fuzz::require(askable && !level->refusalClips.empty() && level->popSeconds > 0,
                           "every room asks about its furniture");
    } else {
        vimo_fuzz::require(!faults.empty(), "a refused level says why");
    }
    return 0;
}
