/*
 * Turns the two answer counts of a finished game into a whole percentage, keeps it in
 * StarsScoreHelper::LastScore and opens the outro scene. LastScore has to be set before GetScore,
 * which reads it, and the numbers from the scene name go into GameControl before the scene change.
 * Counts that contradict each other end the run before any of this shared state changes.
 */
#include "src/interface/game/stars_game_end.h"

#include <cmath>
#include <string>

#include "src/interface/game/game_control.h"
#include "src/interface/game/game_scene_name.h"
#include "src/interface/game/stars_score_helper.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/scene_names.h"

namespace VimoUtils::Interface {

namespace {

int roundHalfToEven(float value) {
    const float below = std::floor(value);
    const float fraction = value - below;
    int rounded = static_cast<int>(below);
    // A tie goes up only from an odd floor: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives
    // 38.
    if (fraction > 0.5f || (fraction == 0.5f && rounded % 2 != 0)) ++rounded;
    return rounded;
}

}  // namespace

std::optional<int> starsPercentage(int goodAnswerCount, int totalAskedQuestions) {
    if (totalAskedQuestions < goodAnswerCount) return std::nullopt;
    // Also keeps zero out of the divisor below: 0 of 0 gives 0.
    if (totalAskedQuestions <= 0) return 0;
    return roundHalfToEven(static_cast<float>(goodAnswerCount) * 100.0f / static_cast<float>(totalAskedQuestions));
}

void finishStarsGame(int goodAnswerCount, int totalAskedQuestions, std::string_view gameScene) {
    const std::optional<int> percentage = starsPercentage(goodAnswerCount, totalAskedQuestions);
    if (!percentage) {
        navError("Something went wrong! Correct answer count cannot be bigger than the number of questions asked!");
        return;
    }
    StarsScoreHelper::LastScore = *percentage;
    const int score = StarsScoreHelper::GetScore();
    navLog("GAME DONE WITH SCORE: " + std::to_string(score) + " out of 100, should load outro screen");
    // The score scene's restart needs to know which game to load again.
    const GameSceneNumbers numbers = readGameSceneName(gameScene);
    GameControl::lastOutroCapIndex = numbers.chapter.value_or(0);
    GameControl::lastOutroGameIndex = numbers.game.value_or(0);
    Navigation::Navigator::getInstance().LoadLevel(SceneNames::OUTRO);
}

}  // namespace VimoUtils::Interface
