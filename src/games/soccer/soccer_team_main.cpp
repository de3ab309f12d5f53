/*
 * Plays a series of matches, each on a fresh copy of the template. LoadTeam places the copy, hooks
 * up its events, activates it and pans the camera there; the pitch before it is destroyed when the
 * pan ends. The copy's events return as sounds and lost hearts, and a MatchDone with status 1
 * loads the next pitch or ends the game.
 */
#include "src/games/soccer/soccer_team_main.h"

#include "engine/core/console_log.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "src/common/logging/vimo_logger.h"
#include "src/games/soccer/soccer_team_controller.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_manager.h"

using VimoUtils::Sound::SoundManager;

void Soccer_TeamMain::start() {
    _sManager = startGameSounds({{clickClip, clickSoundclip}, {goodClip, goodSoundclip}, {badClip, badSoundclip}});
    LoadTeam();
}

void Soccer_TeamMain::LoadTeam() {
    if (!teamController) {
        VimoUtils::Common::Logging::VIMOLogger::LogError("The soccer game has no pitch template");
        return;
    }
    // The finished pitch is only set aside here, as it stays in view while the camera moves away.
    _lastTeam = _teamController;
    engine::GameObject& pitch = world().instantiate(teamController->gameObject());
    pitch.transform().setPosition(_position);
    auto* copy = pitch.getComponent<Soccer_TeamController>();
    _teamController.reset(copy);
    // All three listeners are attached before the copy is activated, so none of its events can
    // come too early.
    listen(copy->OnMatchDone, [this](bool good, int status) { MatchDone(good, status); });
    listen(copy->OnPlayerSelect, [this] { OnPlayerClick(); });
    listen(copy->OnSideClick, [this](bool goodTeam) { OnTeamSideSelect(goodTeam); });
    pitch.setActive(true);

    if (_cam) {
        // The callback holds a Ref to this controller and tests it, because the controller may be
        // gone before the two-second pan is over.
        engine::tweens::move(*_cam, {_position.x, _position.y, kCameraDepth}, kPanSeconds)
            .setEase(engine::Ease::OutExpo)
            .setOnComplete([self = engine::Ref<Soccer_TeamMain>(this)] {
                if (self) self->ExecuteKill();
            });
    } else {
        ExecuteKill();
    }

    // The count starts at -1, so after the first pitch it is 0 and _positions[0] becomes the place
    // of pitch 2. With toAsk = 2, three pitches are played and two positions are enough.
    ++teamCount;
    // The last pitch needs no place after it.
    if (teamCount < static_cast<int>(_positions.size())) _position = _positions[static_cast<std::size_t>(teamCount)];
    else if (asked < toAsk)
        VimoUtils::Common::Logging::VIMOLogger::LogError("No place for pitch " + std::to_string(teamCount + 2));
}

void Soccer_TeamMain::ExecuteKill() {
    // There is no earlier pitch on the first call, and then nothing is destroyed.
    if (Soccer_TeamController* last = _lastTeam.get()) world().destroy(last->gameObject());
    _lastTeam.reset();
}

void Soccer_TeamMain::OnTeamSideSelect(bool goodTeam) {
    if (gameIsDead) return;
    _sManager->Play(goodTeam ? goodSoundclip : badSoundclip);
    if (!goodTeam) TakeLife();
}

void Soccer_TeamMain::OnPlayerClick() {
    if (gameIsDead) return;
    _sManager->Play(clickSoundclip);
}

void Soccer_TeamMain::MatchDone(bool good, int status) {
    if (gameIsDead) return;
    _sManager->Play(good ? goodSoundclip : badSoundclip);
    if (!good) TakeLife();
    // A won match arrives twice and plays the good sound both times, but only the second report,
    // sent after the splash, moves the game on. A failed check carries status 0 and leaves the
    // pitch in play.
    if (status != 1) return;
    if (asked < toAsk) {
        ++asked;
        LoadTeam();
        return;
    }
    engine::ConsoleLog::log("Game end done!");
    die(1);
}

void Soccer_TeamMain::TakeLife() { loseHeart(lifeHud.get(), "End game bad!"); }

void Soccer_TeamMain::remapReferences(const engine::ReferenceMap& map) {
    MainGameScript::remapReferences(map);
    map.remap(lifeHud);
    map.remap(_cam);
    map.remap(teamController);
    map.remap(_lastTeam);
    map.remap(_teamController);
}
