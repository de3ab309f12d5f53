#pragma once
// The game scenes a pack defines (pack.json's "scenes"): each scene's game kind and level file.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "content/demo/pack/pack_fault.h"

namespace demo::pack {

inline constexpr int kPackFormatVersion = 1;
inline constexpr const char* kPackFileName = "pack.json";

struct PackScene {
    std::string name;   // "cap1game1"
    std::string kind;   // a game kind the program knows ("vowels")
    std::string level;  // relative to the pack folder; empty for a kind whose content is still in code
};

// Reads "formatVersion" and "scenes" of a parsed pack.json; what is wrong goes to `faults`, and the
// scenes read well are returned.
std::vector<PackScene> readPackScenes(const nlohmann::json& pack, PackFaults& faults);

}  // namespace demo::pack
