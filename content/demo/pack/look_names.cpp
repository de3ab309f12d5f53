/*
 * Translates between the names written in level files and the enum values for backgrounds and
 * characters. Two tables hold the pairs, and three small templates search a table, list its names,
 * or read a field through it. The public functions only choose the table, so both kinds of name
 * behave alike. The plain lookups stay silent on an unknown name, while the field reads record a
 * fault through the FieldReader.
 */
#include "content/demo/pack/look_names.h"

#include <utility>

#include "content/demo/pack/pack_json.h"

namespace demo::pack {

namespace {
using games::Character;
using games::GameTheme;

constexpr std::pair<std::string_view, GameTheme> kThemes[] = {
    {"Meadow", GameTheme::Meadow}, {"Kitchen", GameTheme::Kitchen},     {"Pantry", GameTheme::Pantry},
    {"Magic", GameTheme::Magic},   {"Classroom", GameTheme::Classroom}, {"Road", GameTheme::Road},
    {"Pitch", GameTheme::Pitch},   {"Room", GameTheme::Room},           {"Autumn", GameTheme::Autumn},
    {"Garden", GameTheme::Garden}};
constexpr std::pair<std::string_view, Character> kCharacters[] = {
    {"Elf", Character::Elf}, {"Fairy", Character::Fairy}, {"Bear", Character::Bear}, {"Mouse", Character::Mouse}};

// The array size N is deduced from the table, so a new row needs no other change here.
template <class Value, std::size_t N>
std::optional<Value> named(const std::pair<std::string_view, Value> (&table)[N], std::string_view name) {
    for (const auto& [text, value] : table)
        if (text == name) return value;
    return std::nullopt;
}

// The separator goes in front of every name but the first, so nothing has to be trimmed at the
// end.
template <class Value, std::size_t N>
std::string names(const std::pair<std::string_view, Value> (&table)[N]) {
    std::string out;
    for (const auto& [text, value] : table) out += (out.empty() ? "" : ", ") + std::string(text);
    return out;
}

template <class Value, std::size_t N>
std::optional<Value> readNamed(const FieldReader& read, const std::string& pointer,
                               const std::pair<std::string_view, Value> (&table)[N]) {
    const auto text = read.text(pointer);
    // `read.text` has already recorded the fault for a missing, empty or non-text field; adding
    // one here would report it twice.
    if (!text) return std::nullopt;
    if (auto value = named(table, *text)) return value;
    read.fault(pointer, "is '" + *text + "', not one of " + names(table));
    return std::nullopt;
}
}  // namespace

std::optional<GameTheme> readBackground(const FieldReader& read, const std::string& pointer) {
    return readNamed(read, pointer, kThemes);
}
std::optional<Character> readCharacter(const FieldReader& read) { return readNamed(read, "/character", kCharacters); }

std::optional<GameTheme> gameThemeNamed(std::string_view name) { return named(kThemes, name); }
std::optional<Character> characterNamed(std::string_view name) { return named(kCharacters, name); }
std::string gameThemeNames() { return names(kThemes); }
std::string characterNames() { return names(kCharacters); }

}  // namespace demo::pack
