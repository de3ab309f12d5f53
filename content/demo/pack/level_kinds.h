#pragma once
// The game kinds whose scenes read a level file, each with the check of its format and content.
#include <string>
#include <string_view>

namespace demo::pack {

class LevelContext;

struct LevelKind {
    std::string_view kind;
    void (*check)(const std::string& text, LevelContext& context);
};

// Null for a kind whose content is still in its scene builder.
const LevelKind* levelKind(std::string_view kind);

}  // namespace demo::pack
