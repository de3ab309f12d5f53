/*
 * Looks a label up in the table's map; an unknown label logs a warning and yields an empty string.
 */
#include "src/interface/language/language_table.h"

#include "src/interface/log/interface_log.h"

namespace VimoUtils::Interface {

std::string LanguageTable::getText(const std::string& label) const {
    if (auto found = texts.find(label); found != texts.end()) return found->second;
    navWarning("Invalid language label!");
    return {};
}

}  // namespace VimoUtils::Interface
