#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VimoUtils::Common {

std::string encodeBase64(std::span<const unsigned char> bytes);
std::string encodeBase64(std::string_view bytes);

// White space anywhere is skipped. Throws FormatException unless the rest is canonical Base64
// (length a multiple of four, standard alphabet, padding only at the end).
std::vector<unsigned char> decodeBase64(std::string_view text);

}  // namespace VimoUtils::Common
