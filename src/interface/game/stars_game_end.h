#pragma once
// The end of a game scored with stars: the share of right first answers becomes the star level
// shown by the score scene.
#include <optional>
#include <string_view>

namespace VimoUtils::Interface {

// Percentage of right answers, rounded to the nearest integer with ties to the even neighbour;
// 0 without questions, nothing when there are more right answers than questions.
std::optional<int> starsPercentage(int goodAnswerCount, int totalAskedQuestions);
// Scores the game, records which game the score scene shows, and opens the score scene.
void finishStarsGame(int goodAnswerCount, int totalAskedQuestions, std::string_view gameScene);

}  // namespace VimoUtils::Interface
