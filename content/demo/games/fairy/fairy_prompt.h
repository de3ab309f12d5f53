#pragma once
// Says the fairy game's task once the game has set up its sounds, and again on the relisten button.
#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace VimoUtils::Sound {
class SoundClip;
}

namespace demo::games {

class FairyPrompt : public engine::Component {
public:
    std::optional<engine::AudioClip> clip;
    engine::Ref<engine::GameObject> relistenButton;

    void remapReferences(const engine::ReferenceMap& map) override { map.remap(relistenButton); }

protected:
    void start() override;

private:
    engine::Routine speakAfterSetUp();
    void speak();

    std::shared_ptr<VimoUtils::Sound::SoundClip> registered_;
};

}  // namespace demo::games
