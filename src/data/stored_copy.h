#pragma once
// Decoding of one encrypted stored copy of a save file.
#include <string>
#include <string_view>

#include "src/data/icrypto.h"

namespace VimoUtils::Data {

// Decrypts the copy; when the result is not JSON it is decrypted once more, so a copy that was
// encrypted twice reads as well. Throws RefusedCopyException: not Base64 or wrong padding (with the
// decryption's message) for the first decryption, not JSON (with failureMessage) when neither parses.
std::string decodeStoredCopy(const IO::Common::ICrypto& crypto, std::string_view storedCopy,
                             std::string_view failureMessage = "Could not parse data");

}  // namespace VimoUtils::Data
