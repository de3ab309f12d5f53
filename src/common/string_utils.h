#pragma once
// Text helpers: word wrap, accent removal, file-name normalisation, resolution text, Base64.
// Texts are UTF-8.
#include <string>
#include <string_view>
#include <vector>

#include "src/common/resolution.h"

namespace VimoUtils::Common {

class StringUtils {
public:
    // Splits at blanks into lines of at most nrChar characters (a longer word gets a line of its own);
    // each lineFeed in the input forces a new line.
    static std::vector<std::string> WordWrap(std::string_view input, int nrChar, std::string_view lineFeed);

    static std::string Base64Encode(std::string_view plainText);
    // Throws FormatException on text that is not Base64.
    static std::string Base64Decode(std::string_view base64EncodedData);

    // "1024x768"
    static std::string resolutionToString(Resolution rez);
    // Throws FormatException unless the text is two positive integers joined by one "x".
    static Resolution stringToResolution(std::string_view rez);

    // Whether the text parses as a 32-bit integer (surrounding white space and a sign allowed).
    static bool isInt(char character);
    static bool isInt(std::string_view text);

    // Drops every non-spacing mark after canonical decomposition ("ș" -> "s"), then recomposes.
    static std::string RemoveAccents(std::string_view text);

    // "\r\n", "\n" or "\r", whichever the text uses first in that order of preference; else "\n".
    static std::string DetectNewLine(std::string_view originalString);

    // Trims, turns blanks, line breaks, tabs and parentheses into "_", removes accents and
    // collapses repeated "_" ("Ă (2).mp4" -> "A_2_.mp4").
    static std::string NormalizeFileName(std::string_view filename);
};

}  // namespace VimoUtils::Common
