#pragma once
// The stored text form of a save file's content: one JSON object on one line, members in insertion
// order joined by ", ", no blanks around ":" or the braces, every value a JSON string.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace VimoUtils::Data {

// The content is an object of scalar values; numbers and booleans are written as their text.
// Throws ArgumentException for anything else.
std::string toSaveFileText(const nlohmann::ordered_json& content);

// Reads the text back into an object of text values; throws FormatException unless the text is a
// JSON object of scalars.
nlohmann::ordered_json parseSaveFileText(std::string_view text);

// General decimal form with at most 7 significant digits and "." (0.126, 0.7, 1).
std::string floatToSaveFileText(float value);

}  // namespace VimoUtils::Data
