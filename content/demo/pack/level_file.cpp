/*
 * Gets a scene's level text from disk and turns a failed read, or the first recorded fault, into
 * one std::runtime_error.
 */
#include "content/demo/pack/level_file.h"

#include <stdexcept>

#include "engine/platform/regular_file.h"

namespace demo::pack {

std::string levelText(const std::filesystem::path& file) {
    std::string whyNot;
    auto text = engine::platform::readRegularFile(file, whyNot);
    if (!text) throw std::runtime_error("the level file " + file.string() + " cannot be read (" + whyNot + ")");
    return std::move(*text);
}

// With no fault recorded there is no first line to quote, so a general message is thrown.
void refuseLevel(const PackFaults& faults) {
    throw std::runtime_error(faults.empty() ? "a level file cannot be read" : faults.front().line());
}

}  // namespace demo::pack
