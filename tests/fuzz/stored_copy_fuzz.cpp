// A stored copy (Base64, DES-CBC, the text form): a copy that decodes to a save file's text is
// written back, encrypted again, and decodes to the same text.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "src/common/exceptions.h"
#include "src/data/crypto.h"
#include "src/data/save_file_text.h"
#include "src/data/stored_copy.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
const VimoUtils::Data::Crypto& crypto() {
    static const VimoUtils::Data::Crypto instance("fuzzKey1");
    return instance;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view copy(reinterpret_cast<const char*>(data), size);
    nlohmann::ordered_json content;
    try {
        content = VimoUtils::Data::parseSaveFileText(VimoUtils::Data::decodeStoredCopy(crypto(), copy));
    } catch (const std::invalid_argument&) {
        return 0;  // a refused copy: the reader falls back to the other copy
    }
    const std::string text = VimoUtils::Data::toSaveFileText(content);
    const std::string decoded = VimoUtils::Data::decodeStoredCopy(crypto(), crypto().Encrypt(text));
    vimo_fuzz::require(decoded == text, "a written copy decodes to its text");
    vimo_fuzz::require(VimoUtils::Data::parseSaveFileText(decoded) == content, "and to the same content");
    return 0;
}
