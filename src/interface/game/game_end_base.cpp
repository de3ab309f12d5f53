/*
 * Holds the steps that end a game, for derived classes to build their die on. Losing the last
 * heart calls die, which is expected to call beginEnd for the one-time bookkeeping and the game
 * number, and then to hand its closing action to endWhenHeartsShown. That action runs at once or
 * from a routine, depending on whether a heart is still going.
 */
#include "src/interface/game/game_end_base.h"

#include <string>

#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "src/gameutil/life_hud.h"
#include "src/interface/game/debug/debug_build_game_end_state.h"
#include "src/interface/game/game_scene_name.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/navigation/navigator.h"
#include "src/sound/sound_manager.h"

namespace VimoUtils::Interface {

std::optional<int> GameEndBase::beginEnd(int state, const char* sceneWithoutEndVideo) {
    // A second call returns nothing, so a caller that checks the result starts no second end
    // video.
    if (gameIsDead) {
        navWarning("Cannot call die more than 1 time!!!");
        return std::nullopt;
    }
    gameIsDead = true;
    DebugUtils::DebugBuildGameEndState::lastState = state;
    const std::string scene = world().scenes().activeSceneName();
    const GameSceneNumbers numbers = readGameSceneName(scene);
    const std::optional<int> game = numbers.game;
    Sound::SoundManager::getInstance()->StopAll();
    if (game) {
        const double played = world().time().unscaledTime - world().scenes().activeSceneStartTime();
        // For cap2game3 this reports chapter 2 and game 3; an unreadable chapter is reported as 0.
        // The play time uses the unscaled clock.
        ended.raise(GameEnd{scene, numbers.chapter.value_or(0), *game, state == 1, played});
    }
    if (!game) {
        navError("The scene " + scene + " does not name a game number, so there is no end video to show.");
        // The result is still empty after this load, which tells the caller to do nothing more.
        Navigation::Navigator::getInstance().LoadLevel(sceneWithoutEndVideo);
    }
    return game;
}

std::shared_ptr<Sound::SoundManager> GameEndBase::startGameSounds(std::initializer_list<GameSound> effects) {
    // The reset comes first, because fetching the manager before it would return the old one.
    Sound::SoundManager::reset();
    auto manager = Sound::SoundManager::getInstance();
    // `added` is a reference, so the sound lands directly in the game's own variable.
    for (const GameSound& effect : effects) effect.added = manager->addSound(effect.clip, Sound::SoundManager::SFX);
    return manager;
}

bool GameEndBase::loseHeart(GameUtil::LifeHUD* hearts, std::string_view lostLine) {
    // A positive result means hearts remain and the game goes on.
    if (!hearts || hearts->decreaseLifes() > 0) return false;
    engine::ConsoleLog::log(std::string(lostLine));
    die(0);
    return true;
}

void GameEndBase::endWhenHeartsShown(std::function<void()> end) {
    // With no heart going, `end` has already run when this method returns; otherwise it runs
    // later.
    if (GameUtil::LifeHUD::anyHeartGoing(world())) startRoutine(waitForHearts(std::move(end)));
    else
        end();
}

// `end` is taken by value so that the suspended routine owns it after the caller has returned.
engine::Routine GameEndBase::waitForHearts(std::function<void()> end) {
    engine::World* scene = &world();
    co_await engine::Until{[scene] { return !GameUtil::LifeHUD::anyHeartGoing(*scene); }};
    end();
}

}  // namespace VimoUtils::Interface
