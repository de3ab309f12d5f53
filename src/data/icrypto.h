#pragma once
// Text encryption every stored copy of a save file goes through.
#include <string>
#include <string_view>

namespace VimoUtils::Data::IO::Common {

class ICrypto {
public:
    virtual ~ICrypto() = default;
    virtual std::string Encrypt(std::string_view originalString) const = 0;
    virtual std::string Decrypt(std::string_view encryptedString) const = 0;
};

}  // namespace VimoUtils::Data::IO::Common
