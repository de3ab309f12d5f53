#pragma once
// The name of the fruit on every crate the child's tap is taken from, in the jars game.
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace VimoUtils::Sound {
class SoundClip;
class SoundManager;
}  // namespace VimoUtils::Sound
class ClickableCrate;

namespace demo::games::jars {

class JarsVoice : public engine::Component {
public:
    std::vector<engine::AudioClip> fruitWords;  // in the crates' fruit order
    std::vector<engine::Ref<ClickableCrate>> crates;

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    // After the game's controller, which sets up this scene's sound manager.
    void start() override;

private:
    void say(const std::shared_ptr<VimoUtils::Sound::SoundClip>& sound);

    std::shared_ptr<VimoUtils::Sound::SoundManager> manager_;
    std::vector<std::shared_ptr<VimoUtils::Sound::SoundClip>> wordSounds_;
};

}  // namespace demo::games::jars
