#pragma once
// Shared part of the back-ends: their own text encryption and the stored copy's encoding.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "src/data/i_save_file_io.h"
#include "src/data/stored_copy.h"

namespace VimoUtils::Data::IO::Common {

template <class T>
class AbstractSaveFileIO : public ISaveFileIO {
public:
    // T is built from the product's save-file key text.
    explicit AbstractSaveFileIO(std::string_view keyText) : crypto(keyText) {}

    static bool TryVerify(std::string_view contents) { return nlohmann::json::accept(contents); }

protected:
    std::string encode(std::string_view data, bool encrypted) const {
        return encrypted ? crypto.Encrypt(data) : std::string(data);
    }
    std::string decode(std::string_view stored, bool encrypted, std::string_view failureMessage) const {
        return encrypted ? decodeStoredCopy(crypto, stored, failureMessage) : std::string(stored);
    }

    T crypto;
};

}  // namespace VimoUtils::Data::IO::Common
