#pragma once
// Page numbers as the child types them into the page field. Arithmetic is done in 64 bits and saturated,
// so no text and no step can overflow.
#include <cstdint>
#include <optional>
#include <string_view>

namespace VimoUtils::Interface::VirtualRevista {

// The whole text (blanks around it allowed) as an integer; a number too large for int saturates.
// Nothing when it is empty or not a number.
std::optional<std::int64_t> readPageNumber(std::string_view text);
// A typed number: empty, negative or non-numeric text counts as 0.
std::int64_t typedPageNumber(std::string_view text);
// The number made even by clearing its lowest bit, then held within min .. max.
int evenPageWithin(std::int64_t number, int minPage, int maxPage);

}  // namespace VimoUtils::Interface::VirtualRevista
