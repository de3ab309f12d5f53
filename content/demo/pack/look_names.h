#pragma once
// Backgrounds and characters as a level file names them.
#include <optional>
#include <string>
#include <string_view>

#include "content/demo/games/characters.h"
#include "content/demo/games/game_backgrounds.h"

namespace demo::pack {

std::optional<games::GameTheme> gameThemeNamed(std::string_view name);
std::optional<games::Character> characterNamed(std::string_view name);
class FieldReader;

// "/background" (or another pointer's) and "/character" of a level file; a fault when the name is unknown.
std::optional<games::GameTheme> readBackground(const FieldReader& read, const std::string& pointer = "/background");
std::optional<games::Character> readCharacter(const FieldReader& read);

// "Meadow, Kitchen, ..." for a message.
std::string gameThemeNames();
std::string characterNames();

}  // namespace demo::pack
