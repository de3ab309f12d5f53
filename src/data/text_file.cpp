#include "src/data/text_file.h"

#include <fstream>
#include <iterator>

#include "engine/platform/atomic_file.h"
#include "src/common/exceptions.h"

namespace VimoUtils::Data {

namespace {
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
}

std::string readTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw IOException("Could not open " + file.string());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw IOException("Could not read " + file.string());
    if (text.starts_with(kUtf8Bom)) text.erase(0, kUtf8Bom.size());
    return text;
}

void replaceTextFile(const std::filesystem::path& file, std::string_view text) {
    if (auto error = engine::platform::writeFileAtomically(file, text))
        throw IOException("Could not write " + file.string() + ": " + error.message());
}

}  // namespace VimoUtils::Data
