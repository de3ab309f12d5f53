#include "content/demo/pack/level_kinds.h"

#include "content/demo/games/vowels/vowels_level.h"

namespace demo::pack {

namespace {
constexpr LevelKind kLevelKinds[] = {
    {"vowels", games::vowels::checkVowelsLevel},
};
}  // namespace

const LevelKind* levelKind(std::string_view kind) {
    for (const LevelKind& k : kLevelKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

}  // namespace demo::pack
