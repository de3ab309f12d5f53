/*
 * Puts a spoken label on a scene object, reusing one already there, and gives it whatever
 * loadVoice returns for the name, nothing included.
 */
#include "content/demo/voices/spoken_name.h"

#include "content/demo/voices/voice_clips.h"
#include "engine/core/game_object.h"
#include "src/sound_players/spoken_label.h"

namespace demo::voices {

VimoUtils::Interface::SpokenLabel& speakName(engine::GameObject& choice, std::string_view clipName) {
    auto& label = choice.getOrAddComponent<VimoUtils::Interface::SpokenLabel>();
    label.clip = loadVoice(choice.world(), clipName);
    return label;
}

}  // namespace demo::voices
