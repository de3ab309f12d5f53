#pragma once
// The frame every level reader shares: the text parsed, its format version checked, the fields read by
// the kind's `fill`, and the level kept only when none of it was wrong.
#include <optional>
#include <string>

#include "content/demo/pack/level_context.h"
#include "content/demo/pack/pack_json.h"

namespace demo::pack {

template <class Level>
std::optional<Level> readLevel(const std::string& text, const std::string& file, PackFaults& faults, int version,
                               void (*fill)(const FieldReader& read, Level& level)) {
    const auto root = parsePackJson(text, file, faults);
    if (!root) return std::nullopt;
    const std::size_t before = faults.size();
    const FieldReader read(*root, file, faults);
    read.version(version);
    Level level;
    fill(read, level);
    if (faults.size() != before) return std::nullopt;
    return level;
}

// A level read for its content check, its own faults passed on to the context.
template <class Level>
std::optional<Level> levelToCheck(const std::string& text, LevelContext& context,
                                  std::optional<Level> (*read)(const std::string&, const std::string&, PackFaults&)) {
    PackFaults faults;
    auto level = read(text, context.file(), faults);
    for (const auto& f : faults) context.fault(f.pointer, f.reason);
    return level;
}

}  // namespace demo::pack
