/*
 * Searches and joins a double page's numbers; with no numbers, contains is false and the text is
 * empty.
 */
#include "src/magazine/page_definition.h"

#include <algorithm>

namespace VimoUtils::Interface::VirtualRevista {

bool PageDefinition::contains(int pageNr) const {
    return std::find(pageNumbers.begin(), pageNumbers.end(), pageNr) != pageNumbers.end();
}

std::string PageDefinition::ToString() const {
    std::string text;
    for (int number : pageNumbers) {
        // No dash before the first number.
        if (!text.empty()) text += '-';
        text += std::to_string(number);
    }
    return text;
}

}  // namespace VimoUtils::Interface::VirtualRevista
