#pragma once
// A scene's level file read for its builder. The pack was checked at start-up; a level that still
// cannot be read stops the scene with the file and its first fault.
#include <filesystem>
#include <optional>
#include <string>

#include "content/demo/pack/pack_fault.h"

namespace demo::pack {

// The file's text; throws std::runtime_error when it cannot be read.
std::string levelText(const std::filesystem::path& file);
[[noreturn]] void refuseLevel(const PackFaults& faults);

template <class Level>
Level readLevelFile(const std::filesystem::path& file,
                    std::optional<Level> (*read)(const std::string& text, const std::string& file, PackFaults&)) {
    PackFaults faults;
    std::optional<Level> level = read(levelText(file), file.string(), faults);
    if (!level) refuseLevel(faults);
    return std::move(*level);
}

}  // namespace demo::pack
