#include "src/data/stored_copy.h"

#include <nlohmann/json.hpp>

#include "src/common/exceptions.h"

namespace VimoUtils::Data {

std::string decodeStoredCopy(const IO::Common::ICrypto& crypto, std::string_view storedCopy,
                             std::string_view failureMessage) {
    std::string once = crypto.Decrypt(storedCopy);
    if (nlohmann::json::accept(once)) return once;
    std::string twice = crypto.Decrypt(once);
    if (nlohmann::json::accept(twice)) return twice;
    throw FormatException(std::string(failureMessage));
}

}  // namespace VimoUtils::Data
