#pragma once
// A language table filled once by its language's constructor.
#include <map>
#include <string>

#include "src/interface/language/i_language_table.h"

namespace VimoUtils::Interface {

class LanguageTable : public ILanguageTable {
public:
    std::string getText(const std::string& label) const override;

    std::map<std::string, std::string> texts;
};

}  // namespace VimoUtils::Interface
