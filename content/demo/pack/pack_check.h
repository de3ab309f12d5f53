#pragma once
// Everything wrong with a pack folder that would stop it or leave a game no child can win: pack.json
// (its product part, its scenes), each scene's kind and level file, and what the levels name.
#include <filesystem>

#include "content/demo/pack/pack_fault.h"

namespace demo::pack {

// The pictures the levels name are looked up in the folder's picture catalogue; with `checkFiles`
// their picture and clip files must be in the folder too.
PackFaults checkPack(const std::filesystem::path& folder, bool checkFiles);

}  // namespace demo::pack
