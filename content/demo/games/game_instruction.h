#pragma once
// The spoken task of a game, for children who cannot read: said once the game is on screen, and again,
// followed by the current question, on the relisten button. The game's parts that ask something wait
// until the task has been said, so the two voices never speak at once.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/events/mouse_event_type.h"

namespace VimoUtils::Sound {
class SoundClip;
class SoundManager;
}  // namespace VimoUtils::Sound
namespace engine {
class World;
}

namespace demo::games {

class GameInstruction : public engine::Component {
public:
    engine::AudioClip clip;
    engine::Ref<engine::GameObject> relistenButton;
    // Says the current question again; called after the task on relisten.
    std::function<void()> askAgain;

    // Keeps `part` asleep until the task has been said the first time.
    void hold(engine::Component& part);
    bool said() const { return said_; }

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void start() override;

private:
    engine::Routine sayFirst();
    engine::Routine sayAgain();
    bool anyVoice() const;
    void play();

    std::vector<engine::Ref<engine::Component>> held_;
    std::shared_ptr<VimoUtils::Sound::SoundManager> manager_;
    std::shared_ptr<VimoUtils::Sound::SoundClip> sound_;
    bool said_ = false;
    bool repeating_ = false;
};

// Says `clip` in the voice layer of the scene's current sound manager (each game sets up its own when
// it starts): the one way a game's prompts and questions are spoken.
void sayOnSceneVoice(const engine::AudioClip& clip);

// The scene's task has been said the first time (or it has none): the game's asking parts are awake.
bool taskSaid(const engine::World& world);

// Relisten asks `part` for its question again (`part.askAgain()`), once the task has been said.
template <class Part>
void askAgainWith(GameInstruction& instruction, Part& part) {
    instruction.askAgain = [game = engine::Ref<Part>(&part)] {
        if (Part* p = game.get()) p->askAgain();
    };
}

// A "GameInstruction" object saying the voice clip `clipName`, repeated on `relistenButton`.
GameInstruction& addGameInstruction(engine::World& world, std::string_view clipName,
                                    engine::GameObject* relistenButton);

}  // namespace demo::games
