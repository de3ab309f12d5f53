#pragma once
// The Romanian texts: the current language of the product.
#include "src/interface/language/language_table.h"

namespace VimoUtils::Interface {

class RomanianLanguageProvider : public LanguageTable {
public:
    RomanianLanguageProvider();
};

}  // namespace VimoUtils::Interface
