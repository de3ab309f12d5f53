#pragma once
// A letter sorting scene: one picture at a time drops in and its word is spoken; the child gives it to
// Kavo when the word has the sound and puts it in the basket when it has not. Its sound, pictures,
// counts, texts and pace come from its level file (letter_sort_level.h).
#include <filesystem>
#include <string>

#include "content/demo/games/letters/letter_sort_level.h"

namespace engine {
class World;
}

namespace demo::games::letters {

// `level`: the level file, relative to the pack folder (the world's assets).
void buildLetterSortScene(engine::World& world, const std::string& level);
void buildLetterSortLevel(engine::World& world, const LetterSortLevel& level);
// Throws std::runtime_error naming the file and its first fault.
LetterSortLevel readLetterSortLevelFile(const std::filesystem::path& file);

}  // namespace demo::games::letters
