#pragma once
// A framework game that counts questions and right first answers and ends on the score scene.
#include "engine/core/world.h"
#include "src/interface/game/bad_answers.h"
#include "src/interface/game/main_game_script.h"
#include "src/interface/game/stars_game_end.h"
#include "src/interface/log/interface_log.h"

namespace VimoUtils::Interface {

template <class T>
class StarsMainGameScript : public MainGameScript {
public:
    void RegisterQuestion() {
        if (!keepBadAnswers || !badAnswers) badAnswers.emplace();
        answered = false;
        ++totalAskedQuestions;
    }
    // Only a right answer at the first try counts; a wrong first answer uses the question up.
    bool RegisterAnswer(const T& answer, bool isGood) {
        if (!badAnswers) {
            navError("Call RegisterQuestion first!");
            return false;
        }
        if (!answered) {
            answered = true;
            if (isGood) {
                ++goodAnswerCount;
                return true;
            }
        }
        if (!isGood && IsUniqueBadAnswer(answer)) {
            badAnswers->push_back(answer);
            return true;
        }
        navWarning("Did not register good answer, since one was already registered for this question!");
        return false;
    }
    bool IsUniqueBadAnswer(const T& answer) const { return isUniqueBadAnswer(badAnswers, answer); }

    void die(int) override {
        navWarning("Use die() without int param isntead!");
        die();
    }
    // Ends the game again on every call.
    void die() {
        gameIsDead = true;
        finishStarsGame(goodAnswerCount, totalAskedQuestions, world().scenes().activeSceneName());
    }

    bool keepBadAnswers = false;
    BadAnswers<T> badAnswers;
    int totalAskedQuestions = 0;
    int goodAnswerCount = 0;
    bool answered = false;
};

}  // namespace VimoUtils::Interface
