#pragma once
// One member of a save file's content, reached through the save file's indexer. Every value is
// kept as text; reads convert it. A node for a key the content lacks is a placeholder: assigning
// to it, or reading it as a number or boolean, adds the key.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace VimoUtils::Data {

// Decimal parse, 0 when the text is not a number.
int textToInt(std::string_view text);
float textToFloat(std::string_view text);
// "true"/"false" in any case and with blanks around; otherwise true for any non-empty text.
bool textToBool(std::string_view text);

class SaveFileNode {
public:
    SaveFileNode(nlohmann::ordered_json& content, std::string key) : content_(&content), key_(std::move(key)) {}

    bool exists() const;
    // The stored text (a nested value's text form); empty for a placeholder (which stays one).
    std::string Value() const;
    int AsInt();
    float AsFloat();
    bool AsBool();

    SaveFileNode& operator=(std::string_view text);
    SaveFileNode& operator=(const char* text) { return *this = std::string_view(text); }
    SaveFileNode& operator=(const std::string& text) { return *this = std::string_view(text); }
    SaveFileNode& operator=(int value);
    SaveFileNode& operator=(float value);
    SaveFileNode& operator=(bool value);

private:
    // A placeholder read as a number or boolean becomes the member holding `emptyText`.
    std::string textAdding(std::string_view emptyText);

    nlohmann::ordered_json* content_;
    std::string key_;
};

}  // namespace VimoUtils::Data
