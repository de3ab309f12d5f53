#pragma once
// The stored text form of a save file's content: one JSON object on one line, members in insertion
// order joined by ", ", no blanks around ":" or the braces, every scalar a JSON string. Nested
// objects and arrays are written the same way.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace VimoUtils::Data {

// Numbers, booleans and null are written as their text. Throws ArgumentException unless the
// content is an object.
std::string toSaveFileText(const nlohmann::ordered_json& content);

// One member's value as text: a scalar's text, or a nested value's text form.
std::string saveFileValueText(const nlohmann::ordered_json& value);

// Reads the text back, every scalar as text; throws RefusedCopyException (not JSON, not an object)
// unless the root is a JSON object.
nlohmann::ordered_json parseSaveFileText(std::string_view text);

// General decimal form with at most 7 significant digits and "." (0.126, 0.7, 1).
std::string floatToSaveFileText(float value);

}  // namespace VimoUtils::Data
