#pragma once
// Where every caller obtains its texts: LanguageProvider::currentLanguage().getText(key).
#include <memory>

#include "src/interface/language/i_language_table.h"

namespace VimoUtils::Interface {

class LanguageProvider {
public:
    // Romanian from the first use on.
    static ILanguageTable& currentLanguage();
    // Nothing in the product switches the language; this is the seam for a future choice.
    static void setCurrentLanguage(std::unique_ptr<ILanguageTable> table);
};

}  // namespace VimoUtils::Interface
