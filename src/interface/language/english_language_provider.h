#pragma once
// The English texts; nothing in the product selects them.
#include "src/interface/language/language_table.h"

namespace VimoUtils::Interface {

class EnglishLanguageProvider : public LanguageTable {
public:
    EnglishLanguageProvider();
};

}  // namespace VimoUtils::Interface
