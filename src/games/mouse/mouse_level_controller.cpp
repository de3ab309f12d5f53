/*
 * Runs the scenes as a chain: start() hooks up every scene and launches executeMoveAsync, and each
 * scene's done event launches it again. Every run advances levelIndex by one, brings the camera
 * over, draws the question and only then opens the scene for taps. Taps come back through
 * ElementClick, which handles the sounds and hearts but leaves the move to LevelDone.
 */
#include "src/games/mouse/mouse_level_controller.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "src/games/mouse/mouse_level.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_manager.h"

using VimoUtils::Sound::SoundManager;

void MouseLevelController::start() {
    MainGameScript::start();
    _sManager = startGameSounds({{_mouseClip, elemntMouseSoundclip}});
    badSoundclips = _sManager->addSounds(badClips, SoundManager::SFX);
    goodSoundClip = _sManager->addSound(goodClip, SoundManager::SFX);
    for (const auto& level : mouseLevels) {
        if (!level) continue;
        listen(level->OnLevelDone, [this] { LevelDone(); });
        listen(level->OnElementClick, [this](bool good) { ElementClick(good); });
    }
    startRoutine(executeMoveAsync());
}

engine::Routine MouseLevelController::executeMoveAsync() {
    if (gameIsDead) co_return;
    _sManager->CleanUp();
    _sManager->Play(elemntMouseSoundclip);
    ++levelIndex;
    // The index starts at -1, so the first run plays scene 0. With three scenes the fourth run
    // reaches 3, finds no scene and wins.
    if (levelIndex >= static_cast<int>(mouseLevels.size())) {
        die(1);
        co_return;
    }
    engine::Ref<MouseLevel> level = mouseLevels[static_cast<std::size_t>(levelIndex)];
    if (!level) co_return;
    level->gameObject().setActive(true);
    if (_cam) {
        const engine::Vec3 at = level->transform().position();
        auto move = engine::tweens::move(*_cam, {at.x, at.y, CAMERA_DEPTH}, moveDuration).setEase(moveType);
        // The first scene does not wait for the camera. Later ones do, so the scene being left
        // stays visible until the camera has arrived.
        if (levelIndex != 0) co_await engine::tweens::waitFor(move);
    }
    // The first scene played may be the very first one: then nothing comes before it.
    if (levelIndex > 0)
        if (MouseLevel* previous = mouseLevels[static_cast<std::size_t>(levelIndex - 1)].get())
            previous->gameObject().setActive(false);
    if (!level) co_return;
    level->SetRandomQuestion();
    askedSoundClip = _sManager->addSound(level->askedClip, SoundManager::VOICE);
    while (_sManager->IsPlaying(elemntMouseSoundclip)) co_await engine::NextFrame{};
    // The hearts may have run out or the scene gone during the waits above, so both are checked
    // again before taps are allowed.
    if (!level || gameIsDead) co_return;
    level->EnableEvents(true);
    _sManager->Play(askedSoundClip);
}

void MouseLevelController::ElementClick(bool good) {
    if (gameIsDead) return;
    if (good) {
        _sManager->CleanUp();
        // Dropping the clip keeps askAgain silent until the next scene has its own question.
        askedSoundClip.reset();
        _sManager->Play(goodSoundClip);
        return;
    }
    // A game without refusal clips skips the sound but still takes the heart.
    if (!badSoundclips.empty())
        _sManager->Play(
            badSoundclips[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(badSoundclips.size())))]);
    loseHeart(lifeHud.get(), "End game bad!");
}

void MouseLevelController::LevelDone() { startRoutine(executeMoveAsync()); }

void MouseLevelController::askAgain() {
    if (!askedSoundClip) return;
    // A question that is still being spoken is left to finish rather than started over.
    if (!_sManager->IsPlaying(askedSoundClip)) _sManager->Play(askedSoundClip);
}

void MouseLevelController::remapReferences(const engine::ReferenceMap& map) {
    MainGameScript::remapReferences(map);
    map.remap(lifeHud);
    map.remap(_cam);
    for (auto& level : mouseLevels) map.remap(level);
}
