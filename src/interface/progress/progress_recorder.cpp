/*
 * Turns each game end into a stored result. One recorder at a time listens to GameEndBase::ended,
 * adds the result to the profile's history, hands its stars to the ScoreKeeper and then raises
 * recorded. That recorder and the ScoreKeeper come and go together: start creates both, stop drops
 * both, and switchProfile goes through start.
 */
#include "src/interface/progress/progress_recorder.h"

#include <cmath>
#include <ctime>
#include <exception>

#include "engine/core/process_reset.h"
#include "engine/core/world.h"
#include "src/gameutil/life_hud.h"
#include "src/interface/game/game_end_base.h"
#include "src/interface/game/scorekeeping/score_keeper.h"
#include "src/interface/log/interface_log.h"

namespace VimoUtils::Interface::Progress {

namespace {
std::unique_ptr<ProgressRecorder>& running() {
    static std::unique_ptr<ProgressRecorder> recorder;
    return recorder;
}
}  // namespace

std::string localDateTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

ProgressRecorder& ProgressRecorder::start(engine::World& world, std::filesystem::path folder, std::string profile,
                                          Clock clock) {
    // The old recorder has to go first: stop also cleans up the ScoreKeeper, so running it after
    // the construction below would take away the new profile's one.
    stop();
    running().reset(new ProgressRecorder(world, std::move(folder), std::move(profile), std::move(clock)));
    return *running();
}

void ProgressRecorder::stop() {
    running().reset();
    Scorekeeping::ScoreKeeper::CleanUp();
}

void ProgressRecorder::switchProfile(std::string profile) {
    ProgressRecorder* now = current();
    if (!now || now->history_.profile() == profile) return;
    engine::World& world = now->world_;
    // Folder and clock are copied because start destroys the recorder that owns them before it
    // builds the next.
    std::filesystem::path folder = now->folder_;
    Clock clock = now->clock_;
    start(world, std::move(folder), std::move(profile), std::move(clock));
}

ProgressRecorder* ProgressRecorder::current() { return running().get(); }

ProgressRecorder::ProgressRecorder(engine::World& world, std::filesystem::path folder, std::string profile, Clock clock)
    : world_(world),
      folder_(folder),
      history_(std::move(folder), profile),
      clock_(clock ? std::move(clock) : localDateTimeNow) {
    // Stars only ever go up: a worse replay keeps the best.
    Scorekeeping::ScoreKeeper::createInstance(profile, true);
    // The handler captures this, so the destructor must remove it; otherwise a later game end
    // would call into a destroyed recorder.
    subscription_ = GameEndBase::ended.add([this](const GameEnd& end) { record(end); });
}

ProgressRecorder::~ProgressRecorder() { GameEndBase::ended.remove(subscription_); }

void ProgressRecorder::record(const GameEnd& end) {
    GameResult result;
    result.when = clock_();
    result.profile = history_.profile();
    result.chapter = end.chapter;
    result.game = end.game;
    result.won = end.won;
    // Negative times become 0 and halves round up, so 12.5 is kept as 13.
    result.seconds = static_cast<int>(std::lround(std::max(0.0, end.secondsPlayed)));
    // Without a LifeHUD the heart fields stay 0, which starsOf reads as a game without hearts: a
    // win then earns 3 stars.
    if (const auto* hearts = world_.findObjectOfType<GameUtil::LifeHUD>(true)) {
        result.hearts = static_cast<int>(hearts->hearts.size());
        result.heartsLeft = hearts->currentLifes();
        result.mistakes = hearts->livesLost();
    }
    // A full disk loses this result, never the game's end.
    try {
        // The history comes first: if it throws, neither the score is set nor recorded raised.
        history_.add(result);
        Scorekeeping::ScoreKeeper::getInstance().setScore(end.scene, starsOf(result));
    } catch (const std::exception& e) {
        navError(std::string("The result of ") + end.scene + " could not be kept: " + e.what());
        return;
    }
    recorded.raise(result);
}

namespace {
const engine::ProcessReset resetForNextRun(&ProgressRecorder::stop, engine::ProcessReset::Stage::Users);
}  // namespace

}  // namespace VimoUtils::Interface::Progress
