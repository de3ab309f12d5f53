#pragma once
// The user-facing texts of the shell, looked up by key.
#include <string>

namespace VimoUtils::Interface {

class ILanguageTable {
public:
    virtual ~ILanguageTable() = default;
    // The text of the key; an unknown key gives the empty text and a warning.
    virtual std::string getText(const std::string& token) const = 0;
};

}  // namespace VimoUtils::Interface
