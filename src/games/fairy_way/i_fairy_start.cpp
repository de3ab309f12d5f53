/*
 * Sets the fairy way going and reacts to what its points report. start() subscribes to the points,
 * then moves the fairy to a first point and activates it on arrival. After that the points raise
 * the events, and this class answers with sounds, lost hearts and, at the last point, the win.
 */
#include "src/games/fairy_way/i_fairy_start.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "src/common/logging/vimo_logger.h"
#include "src/games/fairy_way/i_connection_point.h"
#include "src/games/fairy_way/i_fairy.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_manager.h"

using VimoUtils::Sound::SoundManager;

void I_FairyStart::start() {
    sManager = startGameSounds({{goodFXClip, goodFXSoundclip}, {badFXClip, badFXSoundclip}});
    _allConnectionPoints.clear();
    // The listeners go on every point in the world, not just the two first ones, because the fairy
    // travels on to others.
    for (I_ConnectionPoint* point : world().findObjectsOfType<I_ConnectionPoint>()) {
        _allConnectionPoints.emplace_back(point);
        listen(point->OnArrowClickEvent, [this](bool good) { PlaySoundOnArrowClick(good); });
        listen(point->OnFairyReachedEvent, [this](bool last) { PlaySoundOnFairyReachedPoint(last); });
    }
    // A draw of 0.7 gives point 0, a draw of 0.2 gives point 1; testMode replaces the draw with
    // pointIndex.
    std::size_t first = engine::Random::value() >= 0.5f ? 0u : 1u;
    if (testMode) first = static_cast<std::size_t>(pointIndex);
    // A negative pointIndex turns into a huge unsigned number in the cast, so this one comparison
    // rejects it too.
    I_ConnectionPoint* point = first < _firstConnectionPoints.size() ? _firstConnectionPoints[first].get() : nullptr;
    if (!point || !_fairy) {
        VimoUtils::Common::Logging::VIMOLogger::LogError("The fairy way has no fairy or no first point");
        return;
    }
    engine::tweens::move(_fairy->gameObject(), point->transform().position(), kFirstMoveSeconds)
        .setEase(engine::Ease::OutExpo)
        .setOnComplete([fairy = _fairy, start = engine::Ref<I_ConnectionPoint>(point)] {
            // Both references are tested again because half a second has passed since the check in
            // start().
            if (fairy && start) start->ActivatePoint(*fairy);
        });
}

void I_FairyStart::PlaySoundOnArrowClick(bool good) {
    if (gameIsDead) return;
    sManager->CleanUp();
    sManager->Play(good ? goodFXSoundclip : badFXSoundclip);
    if (!good) loseHeart(lifeHud.get());
}

void I_FairyStart::PlaySoundOnFairyReachedPoint(bool last) {
    if (!last || gameIsDead) return;
    sManager->CleanUp();
    sManager->Play(goodFXSoundclip);
    startRoutine(dieAfterGoodSound());
}

engine::Routine I_FairyStart::dieAfterGoodSound() {
    // The win waits for the length of the good sound, or 0 seconds if there is no clip.
    co_await engine::Seconds{goodFXSoundclip ? goodFXSoundclip->Length() : 0.0};
    die(1);
}

void I_FairyStart::remapReferences(const engine::ReferenceMap& map) {
    MainGameScript::remapReferences(map);
    map.remap(lifeHud);
    map.remap(_fairy);
    for (auto& point : _firstConnectionPoints) map.remap(point);
    for (auto& point : _allConnectionPoints) map.remap(point);
}
