/*
 * Reads and replaces whole text files, turning the platform layer's error results into IOException
 * with the path and reason.
 */
#include "src/data/text_file.h"

#include <optional>

#include "engine/platform/atomic_file.h"
#include "engine/platform/regular_file.h"
#include "src/common/exceptions.h"

namespace VimoUtils::Data {

namespace {
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
}

std::string readTextFile(const std::filesystem::path& file) {
    std::string whyNot;
    std::optional<std::string> text = engine::platform::readRegularFile(file, whyNot);
    if (!text) throw IOException("Could not read " + file.string() + ": " + whyNot);
    if (text->starts_with(kUtf8Bom)) text->erase(0, kUtf8Bom.size());
    // The explicit move avoids a copy, as *text is not itself a local variable.
    return std::move(*text);
}

void replaceTextFile(const std::filesystem::path& file, std::string_view text) {
    // The error converts to true only when the write failed.
    if (auto error = engine::platform::writeFileAtomically(file, text))
        throw IOException("Could not write " + file.string() + ": " + error.message());
}

}  // namespace VimoUtils::Data
