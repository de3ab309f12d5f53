#pragma once
// The letter games' pictures: each a catalogue picture with its clip, the right ones with the sound in
// their word and the wrong ones without it.
#include <string>
#include <vector>

namespace demo::pack {
class LevelContext;
}

namespace demo::games::letters {

void checkLetterWords(pack::LevelContext& context, const std::string& letter, const std::vector<std::string>& right,
                      const std::vector<std::string>& wrong);

}  // namespace demo::games::letters
