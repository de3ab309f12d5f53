/*
 * Loads DES-CBC into an OpenSSL library context of its own and hands out one shared cipher. The
 * constructor does not throw; a failed step leaves the cipher null, and desCbcCipher turns that
 * into an exception.
 */
#include "src/data/des_cipher.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include "src/common/exceptions.h"

namespace VimoUtils::Data {

namespace {

class LegacyDes {
public:
    LegacyDes() {
        context_ = OSSL_LIB_CTX_new();
        if (context_ == nullptr) return;
        legacy_ = OSSL_PROVIDER_load(context_, "legacy");
        // Loading a provider explicitly stops OpenSSL from adding the default one by itself, so it
        // is named here too.
        default_ = OSSL_PROVIDER_load(context_, "default");
        if (legacy_ != nullptr && default_ != nullptr) cipher_ = EVP_CIPHER_fetch(context_, "DES-CBC", nullptr);
    }
    ~LegacyDes() {
        // Released in reverse order of creation, since the cipher depends on its provider and both
        // depend on the context.
        EVP_CIPHER_free(cipher_);
        if (default_ != nullptr) OSSL_PROVIDER_unload(default_);
        if (legacy_ != nullptr) OSSL_PROVIDER_unload(legacy_);
        OSSL_LIB_CTX_free(context_);
    }
    LegacyDes(const LegacyDes&) = delete;
    LegacyDes& operator=(const LegacyDes&) = delete;

    const EVP_CIPHER* cipher() const { return cipher_; }

private:
    OSSL_LIB_CTX* context_ = nullptr;
    OSSL_PROVIDER* legacy_ = nullptr;
    OSSL_PROVIDER* default_ = nullptr;
    EVP_CIPHER* cipher_ = nullptr;
};

}  // namespace

const EVP_CIPHER& desCbcCipher() {
    // Built once, on first use, and thread-safe by the language. A failed load is kept as well, so
    // later calls throw again without retrying.
    static const LegacyDes des;
    if (des.cipher() == nullptr)
        throw InvalidOperationException(
            "DES-CBC is not available: the OpenSSL legacy provider (legacy.so) could not be loaded.");
    return *des.cipher();
}

}  // namespace VimoUtils::Data
