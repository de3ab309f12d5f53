#pragma once
// Gives a choice of the demo its spoken name: the generated voice clip `clipName` (see game_prompts.txt).
#include <string_view>

namespace engine {
class GameObject;
}
namespace VimoUtils::Interface {
class SpokenLabel;
}

namespace demo::voices {

VimoUtils::Interface::SpokenLabel& speakName(engine::GameObject& choice, std::string_view clipName);

}  // namespace demo::voices
