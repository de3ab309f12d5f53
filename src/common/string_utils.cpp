/*
 * Text helpers on UTF-8 strings: wrapping, Base64, resolution and integer parsing, accent removal
 * and file name clean-up. Splitting and trimming work on bytes and return views into the caller's
 * text, so that text must outlive them. Work that depends on characters goes through ICU: WordWrap
 * measures in UTF-16 units, and RemoveAccents decomposes, filters and recomposes. Text that cannot
 * be parsed as a resolution throws, while isInt reports failure as false.
 */
#include "src/common/string_utils.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>

#include "src/common/base64.h"
#include "src/common/exceptions.h"

namespace VimoUtils::Common {

namespace {

// Trimming covers these ASCII characters only; a no-break space stays.
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// The search text must not be empty, or pos would stop advancing; WordWrap checks that before
// calling. Inserted text is not searched again, so a replacement may contain the search text.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    std::size_t pos = 0;
    for (std::size_t hit; (hit = text.find(from, pos)) != std::string_view::npos; pos = hit + from.size()) {
        result.append(text.substr(pos, hit - pos));
        result.append(to);
    }
    result.append(text.substr(pos));
    return result;
}

// Gives one part more than there are separators: empty text yields one empty part, and "a  b"
// split at blanks yields "a", "" and "b".
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    for (std::size_t hit; (hit = text.find(separator, pos)) != std::string_view::npos; pos = hit + 1)
        parts.push_back(text.substr(pos, hit - pos));
    parts.push_back(text.substr(pos));
    return parts;
}

// Decimal 32-bit integer with optional surrounding white space and sign.
std::optional<int> parseInt32(std::string_view text) {
    text = trim(text);
    // from_chars takes "-" but not "+"; after a "+" only digits may follow.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing end refuses trailing characters such as "12a"; 2147483648 is refused through the
    // range error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

icu::UnicodeString toUnicode(std::string_view text) {
    // ICU takes a 32-bit length, so a longer text would be cut or turn negative in the cast below.
    if (text.size() > static_cast<std::size_t>(INT32_MAX)) throw ArgumentException("Text too long.");
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// Line widths count UTF-16 units, so letters with diacritics count once.
std::size_t textLength(std::string_view text) { return static_cast<std::size_t>(toUnicode(text).length()); }

const icu::Normalizer2& normalizer(bool composing) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* instance =
        composing ? icu::Normalizer2::getNFCInstance(status) : icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status) || instance == nullptr)
        throw InvalidOperationException("Unicode normalization data is not available.");
    // ICU owns this shared instance, so callers get a reference and must not delete it.
    return *instance;
}

}  // namespace

// Fills lines greedily, word by word. With nrChar 8, "one two three" gives "one two" and "three".
// A word longer than nrChar is not split but takes a line of its own.
std::vector<std::string> StringUtils::WordWrap(std::string_view input, int nrChar, std::string_view lineFeed) {
    // An empty line feed means the text has no forced breaks.
    const bool hasLineFeed = !lineFeed.empty();
    // Blanks around each line feed make it a word of its own: "a\nb" becomes "a", "\n", "b" after
    // the split.
    const std::string text =
        hasLineFeed ? replaceAll(input, lineFeed, " " + std::string(lineFeed) + " ") : std::string(input);
    const std::vector<std::string_view> words = splitAt(text, ' ');

    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // The 1 counts the joining blank: with nrChar 8, "one" and "four" need 3 + 4 + 1 = 8 and
        // fit, "one" and "three" need 9 and do not. The signed comparison makes a negative nrChar
        // fit nothing instead of wrapping to a huge width.
        const bool fits =
            static_cast<long long>(nrChar) >= static_cast<long long>(textLength(current) + textLength(word) + 1);
        if (fits && !(hasLineFeed && word == lineFeed)) {
            if (i == 0) {
                current.append(word);
            } else {
                // An empty line gets no leading blank, so the text after a forced break starts at
                // the margin. Repeated blanks inside a line survive, because each empty word adds
                // one.
                if (!current.empty()) current += ' ';
                current.append(trim(word));
            }
        } else {
            lines.push_back(std::move(current));
            // After a "\n" break the trimmed word is empty, so the next line starts with nothing
            // in it.
            current = std::string(trim(word));
        }
    }
    // The last line has no word after it to push it out; because of this the result holds at least
    // one line.
    lines.push_back(std::move(current));
    return lines;
}

std::string StringUtils::Base64Encode(std::string_view plainText) { return encodeBase64(plainText); }

std::string StringUtils::Base64Decode(std::string_view base64EncodedData) {
    const std::vector<unsigned char> bytes = decodeBase64(base64EncodedData);
    // Copied by iterator range, so zero bytes in the decoded data are kept.
    return std::string(bytes.begin(), bytes.end());
}

std::string StringUtils::resolutionToString(Resolution rez) {
    return std::to_string(rez.width) + "x" + std::to_string(rez.height);
}

Resolution StringUtils::stringToResolution(std::string_view rez) {
    const std::vector<std::string_view> parts = splitAt(rez, 'x');
    std::optional<int> width, height;
    // "1024x768x32" has three parts, so both values stay unset and it ends in the same exception
    // as bad digits. Blanks around either number are accepted.
    if (parts.size() == 2) {
        width = parseInt32(parts[0]);
        height = parseInt32(parts[1]);
    }
    // Zero or negative sizes are refused too: nothing can show them and the aspect would divide by zero.
    if (!width || !height || *width <= 0 || *height <= 0)
        throw FormatException("Input string was in wrong format, accaptable format is for ex. 1024x768");
    return {*width, *height};
}

// Only a digit passes, since a sign alone is not a number.
bool StringUtils::isInt(char character) { return isInt(std::string_view(&character, 1)); }

bool StringUtils::isInt(std::string_view text) { return parseInt32(text).has_value(); }

// Decomposition splits "é" into "e" and a combining mark, and the mark is dropped. Letters without
// a decomposition, such as "ł", stay as they are.
std::string StringUtils::RemoveAccents(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString decomposed = normalizer(false).normalize(toUnicode(text), status);
    icu::UnicodeString stripped;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK) stripped.append(c);
        // Advances by one or two UTF-16 units, so surrogate pairs are read whole.
        i += U16_LENGTH(c);
    }
    // Puts back together what decomposition split without marks, such as Hangul syllables. ICU
    // calls do nothing once status holds a failure, so the single check below covers both passes.
    const icu::UnicodeString composed = normalizer(true).normalize(stripped, status);
    if (U_FAILURE(status)) throw InvalidOperationException("Unicode normalization failed.");
    std::string result;
    composed.toUTF8String(result);
    return result;
}

std::string StringUtils::DetectNewLine(std::string_view originalString) {
    // Tested first, because "\r\n" also contains both single characters; one such pair decides
    // even in mixed text. Text without a break gives "\n".
    if (originalString.find("\r\n") != std::string_view::npos) return "\r\n";
    if (originalString.find('\n') != std::string_view::npos) return "\n";
    if (originalString.find('\r') != std::string_view::npos) return "\r";
    return "\n";
}

// Example: " My  file (1).txt " is trimmed, becomes "My__file__1_.txt" and ends as
// "My_file_1_.txt". Trimming comes first so that outer blanks leave no underscores.
std::string StringUtils::NormalizeFileName(std::string_view filename) {
    std::string name(trim(filename));
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '(' || c == ')'; }, '_');
    name = RemoveAccents(name);
    // Runs last, since both the replacement and a dropped mark can bring underscores together;
    // those already in the name are merged too.
    name.erase(std::unique(name.begin(), name.end(), [](char a, char b) { return a == '_' && b == '_'; }), name.end());
    return name;
}

}  // namespace VimoUtils::Common
