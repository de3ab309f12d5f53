/*
 * Turns the text of a pack file into JSON and reads typed fields out of it, recording faults
 * instead of throwing. `parsePackJson` comes first: it bounds the nesting, parses, and insists on
 * an object at the root. A FieldReader then works on that root, which must outlive it, as must the
 * fault list, since it keeps references to both. Its typed reads go through `at`, which finds the
 * value or records that it is missing, and then check type and range themselves.
 */
#include "content/demo/pack/pack_json.h"

#include <cmath>

namespace demo::pack {

namespace {
using Json = nlohmann::json;

// Pack files are a few levels deep; far deeper nesting is damage and would recurse in the parser.
constexpr std::size_t kMaxDepth = 32;

// `std::to_string` writes six decimals, so 0.5 arrives as "0.500000" and is cut to "0.5", while 20
// becomes "20." and then loses the point as well.
std::string decimal(double value) {
    std::string text = std::to_string(value);
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}
}  // namespace

// Scans the raw text without parsing or recursion. For {"a":[1]} and depth 2 the bracket at index
// 5 is the one sought, so the result is 6.
std::optional<std::size_t> byteOpeningDepth(const std::string& text, std::size_t depth) {
    std::size_t level = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets behind it are still not counted.
            if (ch == '\\') ++i;
            else if (ch == '"')
                inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            if (++level == depth) return i + 1;
        } else if ((ch == ']' || ch == '}') && level > 0) {
            // The guard on `level` keeps a stray closing bracket from wrapping the unsigned count;
            // such text is left for the parser to refuse.
            --level;
        }
    }
    return std::nullopt;
}

// Each character is escaped in a single pass, so the "~" of a new "~1" is not escaped again:
// "a/b~c" becomes "a~1b~0c".
std::string pointerToken(const std::string& name) {
    std::string token;
    for (const char ch : name) {
        if (ch == '~') token += "~0";
        else if (ch == '/')
            token += "~1";
        else
            token += ch;
    }
    return token;
}

std::optional<Json> parsePackJson(const std::string& text, const std::string& file, PackFaults& faults) {
    // This has to run before the parse, which is what the bound protects. Asking for level 33 lets
    // 32 levels through and refuses the next.
    if (byteOpeningDepth(text, kMaxDepth + 1)) {
        faults.push_back({file, "", "is nested more than " + std::to_string(kMaxDepth) + " levels deep"});
        return std::nullopt;
    }
    // With exceptions off, bad text gives a discarded value, which must be tested before anything
    // else is asked of it.
    Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        faults.push_back({file, "", "is not valid JSON"});
        return std::nullopt;
    }
    if (!root.is_object()) {
        faults.push_back({file, "", "must be a JSON object"});
        return std::nullopt;
    }
    return root;
}

void FieldReader::fault(const std::string& pointer, const std::string& reason) const {
    faults_.push_back({file_, pointer, reason});
}

// The pointer returned refers into the root document, so it is valid only as long as that document
// lives unchanged. An optional field that is absent gives null without a fault.
const Json* FieldReader::at(const std::string& pointer, bool required) const {
    try {
        const Json::json_pointer where(pointer);
        if (root_.contains(where)) return &root_.at(where);
    } catch (const Json::exception&) {
        // A list read as an object on the way: the field is not there.
    }
    if (required) fault(pointer, "is missing");
    return nullptr;
}

std::optional<std::string> FieldReader::text(const std::string& pointer, bool required) const {
    const Json* value = at(pointer, required);
    if (!value) return std::nullopt;
    if (!value->is_string() || value->get_ref<const std::string&>().empty()) {
        fault(pointer, "must be a text that is not empty");
        return std::nullopt;
    }
    return value->get<std::string>();
}

std::optional<int> FieldReader::whole(const std::string& pointer, int least, int most, bool required) const {
    const Json* value = at(pointer, required);
    if (!value) return std::nullopt;
    const std::string range = "from " + std::to_string(least) + " to " + std::to_string(most);
    // This looks at how the number is stored, so 3 is accepted and 3.0 is refused.
    if (!value->is_number_integer()) {
        fault(pointer, "must be a whole number " + range);
        return std::nullopt;
    }
    // The value is read wider than int and compared first, so the cast at the end only sees
    // numbers already between `least` and `most`.
    const auto number = value->get<long long>();
    if (number < least || number > most) {
        fault(pointer, "is " + std::to_string(number) + ", must be " + range);
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<double> FieldReader::seconds(const std::string& pointer, double least, double most, bool required) const {
    return ranged(pointer, least, most, " seconds", required);
}

std::optional<double> FieldReader::number(const std::string& pointer, double least, double most, bool required) const {
    return ranged(pointer, least, most, "", required);
}

std::optional<bool> FieldReader::flag(const std::string& pointer, bool required) const {
    const Json* value = at(pointer, required);
    if (!value) return std::nullopt;
    if (!value->is_boolean()) {
        fault(pointer, "must be true or false");
        return std::nullopt;
    }
    return value->get<bool>();
}

std::optional<double> FieldReader::ranged(const std::string& pointer, double least, double most,
                                          const std::string& unit, bool required) const {
    const Json* value = at(pointer, required);
    if (!value) return std::nullopt;
    const std::string range = "from " + decimal(least) + " to " + decimal(most) + unit;
    if (!value->is_number()) {
        fault(pointer, "must be a number " + range);
        return std::nullopt;
    }
    const double number = value->get<double>();
    // NaN compares false with both bounds and would slip through them, hence the separate test for
    // finite values.
    if (!std::isfinite(number) || number < least || number > most) {
        fault(pointer, "is " + decimal(number) + ", must be " + range);
        return std::nullopt;
    }
    return number;
}

// Entries that fail are left out after their fault is recorded, so the result can be shorter than
// the list in the file and its indexes need not match.
std::vector<std::string> FieldReader::names(const std::string& pointer, std::size_t most) const {
    std::vector<std::string> out;
    const Json* list = at(pointer);
    if (!list) return out;
    if (!list->is_array() || list->empty() || list->size() > most) {
        fault(pointer, "must be a list of 1 to " + std::to_string(most) + " names");
        return out;
    }
    for (std::size_t i = 0; i < list->size(); ++i)
        if (auto name = text(pointer + "/" + std::to_string(i))) out.push_back(*name);
    return out;
}

// The result may be ignored, as `readPackScenes` does, because a mismatch is also in the fault
// list.
bool FieldReader::version(int version) const {
    const Json* value = at("/formatVersion");
    if (!value) return false;
    if (!value->is_number_integer() || value->get<long long>() != version) {
        fault("/formatVersion", "must be " + std::to_string(version) + " (the version this program reads)");
        return false;
    }
    return true;
}

}  // namespace demo::pack
