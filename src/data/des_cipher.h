#pragma once
// Single DES in CBC mode, which OpenSSL 3 only offers through its legacy provider.
#include <openssl/types.h>

namespace VimoUtils::Data {

// Fetched once from a private library context holding the legacy and default providers, so the
// process-wide context is left alone. Throws InvalidOperationException when the legacy provider is missing.
const EVP_CIPHER& desCbcCipher();

}  // namespace VimoUtils::Data
