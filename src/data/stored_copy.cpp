/*
 * Turns an encrypted stored copy into JSON text, or refuses it with a reason that refusalText puts
 * into words. Format and padding errors of the first decryption keep their own reason and message;
 * whatever goes wrong in the second ends as NotJson.
 */
#include "src/data/stored_copy.h"

#include <nlohmann/json.hpp>

#include "src/data/refused_copy.h"

namespace VimoUtils::Data {

std::string_view refusalText(CopyRefusal refusal) {
    switch (refusal) {
        case CopyRefusal::Empty: return "empty";
        case CopyRefusal::NotBase64: return "not Base64";
        case CopyRefusal::WrongPadding: return "wrong padding";
        case CopyRefusal::NotJson: return "not JSON";
        case CopyRefusal::NotAnObject: return "not an object";
        case CopyRefusal::TooDeep: return "nested too deeply";
    }
    // The switch covers every named reason, so this serves only a value outside the enumeration.
    return "refused";
}

std::string decodeStoredCopy(const IO::Common::ICrypto& crypto, std::string_view storedCopy,
                             std::string_view failureMessage) {
    if (storedCopy.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos)
        throw RefusedCopyException(CopyRefusal::Empty, std::string(failureMessage));
    std::string once;
    try {
        once = crypto.Decrypt(storedCopy);
    } catch (const FormatException& error) {
        throw RefusedCopyException(CopyRefusal::NotBase64, error.what());
    } catch (const CryptographicException& error) {
        throw RefusedCopyException(CopyRefusal::WrongPadding, error.what());
    }
    // Only the syntax is checked here: an array or a scalar passes too, and parseSaveFileText is
    // what insists on an object.
    if (nlohmann::json::accept(once)) return once;
    // Only a copy encrypted twice decrypts once more; anything else was simply not JSON.
    try {
        std::string twice = crypto.Decrypt(once);
        if (nlohmann::json::accept(twice)) return twice;
    } catch (const FormatException&) {
    } catch (const CryptographicException&) {}
    // Reached when the second decryption threw as well as when it gave something other than JSON.
    throw RefusedCopyException(CopyRefusal::NotJson, std::string(failureMessage));
}

}  // namespace VimoUtils::Data
