/*
 * Holds the one language table that callers share, in a function-local static built on first use.
 */
#include "src/interface/language/language_provider.h"

#include "src/interface/language/romanian_language_provider.h"

namespace VimoUtils::Interface {

namespace {
std::unique_ptr<ILanguageTable>& slot() {
    static std::unique_ptr<ILanguageTable> current = std::make_unique<RomanianLanguageProvider>();
    return current;
}
}  // namespace

ILanguageTable& LanguageProvider::currentLanguage() { return *slot(); }

void LanguageProvider::setCurrentLanguage(std::unique_ptr<ILanguageTable> table) {
    // Null is ignored, so the slot stays filled; a replacement destroys the previous table.
    if (table) slot() = std::move(table);
}

}  // namespace VimoUtils::Interface
