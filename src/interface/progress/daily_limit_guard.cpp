/*
 * Watches scene loads and game ends to track play time, and raises an event when a scene loads
 * with the limit reached. Today's total joins the recorded results, the running game and games
 * left without an end. The last of these is held only in memory, while the chosen limit and the
 * lifted day live in the preferences.
 */
#include "src/interface/progress/daily_limit_guard.h"

#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/preferences_store.h"
#include "src/interface/game/game_end_base.h"
#include "src/interface/game/game_scene_name.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/progress/progress_recorder.h"

namespace VimoUtils::Interface::Progress {

namespace {
constexpr const char* kVideoPlayer = "VideoPlayer";

// Null while the platform service is absent or not configured; the callers then treat the limit as
// off and store nothing.
engine::platform::PreferencesStore* preferencesOf(engine::World& world) {
    auto* platform = world.findService<engine::platform::PlatformServices>();
    return platform && platform->configured() ? &platform->preferences() : nullptr;
}
}  // namespace

DailyLimitGuard::DailyLimitGuard(engine::World& world) : world_(world), clock_(localDateTimeNow) {
    // Both handlers capture this, so the destructor has to remove them before the object goes
    // away.
    loadedToken_ = world_.scenes().sceneLoaded.add([this](const std::string& scene) { sceneLoaded(scene); });
    endedToken_ = GameEndBase::ended.add([this](const GameEnd&) { gameEnded_ = true; });
}

DailyLimitGuard::~DailyLimitGuard() {
    world_.scenes().sceneLoaded.remove(loadedToken_);
    GameEndBase::ended.remove(endedToken_);
}

DailyLimitGuard& DailyLimitGuard::of(engine::World& world) { return world.service<DailyLimitGuard>(); }

DailyLimit DailyLimitGuard::limit() const {
    const auto* preferences = preferencesOf(world_);
    return DailyLimit(preferences ? preferences->getInt(SETTING, 0) : 0);
}

void DailyLimitGuard::choose(int minutes) {
    if (auto* preferences = preferencesOf(world_)) {
        // Passing through DailyLimit stores 0 for a value that is not among the choices.
        preferences->setInt(SETTING, DailyLimit(minutes).minutes());
        preferences->save();
    }
}

std::string DailyLimitGuard::today() const { return DailyLimit::dayOf(clock_()); }

int DailyLimitGuard::secondsPlayedToday() const {
    const ProgressRecorder* recorder = ProgressRecorder::current();
    if (!recorder) return 0;
    double running = 0;
    const auto* game = world_.findObjectOfType<GameEndBase>();
    // The running game's time is the age of the active scene in unscaled time, so slowing or
    // pausing the time scale does not shorten it.
    if (game && !game->gameIsDead) running = world_.time().unscaledTime - world_.scenes().activeSceneStartTime();
    // Time from unfinished games counts only on the day it was noted, so yesterday's sum drops
    // out.
    if (unfinishedDay_ == today()) running += unfinishedSeconds_;
    return DailyLimit::secondsPlayedOn(recorder->history().results(), today(), running);
}

bool DailyLimitGuard::reached() const {
    const DailyLimit chosen = limit();
    if (chosen.off()) return false;
    const auto* preferences = preferencesOf(world_);
    const std::string lifted = preferences ? preferences->getString(LIFTED_ON) : "";
    return chosen.reached(secondsPlayedToday(), today(), lifted);
}

void DailyLimitGuard::liftForToday() {
    if (auto* preferences = preferencesOf(world_)) {
        preferences->setString(LIFTED_ON, today());
        preferences->save();
    }
    navLog("The daily limit was lifted for today.");
}

void DailyLimitGuard::sceneLoaded(const std::string& scene) {
    const double now = world_.time().unscaledTime;
    // The scene being left was a game that never reported its end. A game scene loaded at 100 s
    // and left at 160 s adds 60 s.
    if (inGame_ && !gameEnded_) {
        // The sum belongs to one day and starts again when the date has changed; a game left after
        // midnight counts wholly for the new day.
        if (unfinishedDay_ != today()) unfinishedSeconds_ = 0;
        unfinishedDay_ = today();
        unfinishedSeconds_ += now - gameStart_;
    }
    // The flags are set for the new scene only after the old one was accounted for; gameStart_ is
    // the start for the next round.
    inGame_ = readGameSceneName(scene).game.has_value();
    gameEnded_ = false;
    gameStart_ = now;
    // Checked last, so that the total already includes the game just left. The video player skips
    // the check but not the bookkeeping above.
    if (scene == kVideoPlayer || !reached()) return;
    navLog("The daily limit is reached.");
    Reached.raise();
}

}  // namespace VimoUtils::Interface::Progress
