/*
 * Ties the name of a game kind to the function that checks its level files. The pack check asks
 * for an entry by the scene's kind and calls its `check`; a null answer means that the kind has no
 * entry here.
 */
#include "content/demo/pack/level_kinds.h"

#include "content/demo/games/fairy_way/fairy_way_level.h"
#include "content/demo/games/garden/garden_level.h"
#include "content/demo/games/leaves/leaves_level.h"
#include "content/demo/games/letters/letter_choose_level.h"
#include "content/demo/games/letters/letter_sort_level.h"
#include "content/demo/games/matching/matching_level.h"
#include "content/demo/games/mouse/mouse_game_level.h"
#include "content/demo/games/vowels/vowels_level.h"

namespace demo::pack {

namespace {
// `levelKind` sees only what is listed here, so a kind added elsewhere stays without a level check
// until it gets a row.
constexpr LevelKind kLevelKinds[] = {
    {"vowels", games::vowels::checkVowelsLevel},           {"letter_choose", games::letters::checkLetterChooseLevel},
    {"letter_sort", games::letters::checkLetterSortLevel}, {"leaves", games::leaves::checkLeavesLevel},
    {"fairy_way", games::fairy_way::checkFairyWayLevel},   {"matching", games::matching::checkMatchingLevel},
    {"garden", games::garden::checkGardenLevel},           {"mouse", games::mouse::checkMouseLevel},
};
}  // namespace

// The match is exact, including case. The pointer refers into the static table, so it stays valid
// and must not be freed.
const LevelKind* levelKind(std::string_view kind) {
    for (const LevelKind& k : kLevelKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

}  // namespace demo::pack
