#pragma once
// What both game bases share about ending a game: it ends once, silences every sound and finds the
// game number in the active scene's name.
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace engine {
class AudioClip;
}
namespace VimoUtils::GameUtil {
class LifeHUD;
}
namespace VimoUtils::Sound {
class SoundClip;
class SoundManager;
}  // namespace VimoUtils::Sound

namespace VimoUtils::Interface {

// One of a game's effect sounds: its clip, and where the game keeps it once added.
struct GameSound {
    const engine::AudioClip& clip;
    std::shared_ptr<Sound::SoundClip>& added;
};

// What is known of a game at its end, for whoever keeps the child's results.
struct GameEnd {
    std::string scene;
    int chapter = 0;
    int game = 0;
    bool won = false;
    double secondsPlayed = 0;
};

class GameEndBase : public engine::Component {
public:
    // Raised once per game end, before the end video is asked for.
    static inline engine::Event<const GameEnd&> ended;

    // 1: the game was won; any other value: it was lost.
    virtual void die(int state) = 0;

    bool gameIsDead = false;

protected:
    // A game starts with a sound manager of its own (the last scene's sounds dropped), `effects`
    // added to it in order.
    static std::shared_ptr<Sound::SoundManager> startGameSounds(std::initializer_list<GameSound> effects);
    // One heart of `hearts` lost (none without hearts); with none left the game ends lost.
    // True when it ended.
    bool loseHeart(GameUtil::LifeHUD* hearts, std::string_view lostLine = "END GAME BAD!");
    // The game number of the active scene, or nothing when the game had already ended. A scene
    // whose name holds no game number cannot show an end video: the child is sent to
    // `sceneWithoutEndVideo` instead.
    std::optional<int> beginEnd(int state, const char* sceneWithoutEndVideo);
    // Calls `end` once no heart is still seen going: the last heart's loss is shown before the end
    // video covers the game.
    void endWhenHeartsShown(std::function<void()> end);

private:
    engine::Routine waitForHearts(std::function<void()> end);
};

}  // namespace VimoUtils::Interface
