#pragma once
// A letter choice scene: a row of picture cards fades in; the child taps the ones whose word has the
// sound, hearing each word by moving over its card, and Kavo reacts. Its sound, pictures, counts and
// texts come from its level file (letter_choose_level.h).
#include <filesystem>
#include <string>

#include "content/demo/games/letters/letter_choose_level.h"

namespace engine {
class World;
}

namespace demo::games::letters {

// `level`: the level file, relative to the pack folder (the world's assets).
void buildLetterChooseScene(engine::World& world, const std::string& level);
void buildLetterChooseLevel(engine::World& world, const LetterChooseLevel& level);
// Throws std::runtime_error naming the file and its first fault.
LetterChooseLevel readLetterChooseLevelFile(const std::filesystem::path& file);

}  // namespace demo::games::letters
