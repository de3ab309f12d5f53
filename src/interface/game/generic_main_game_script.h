#pragma once
// A framework game that remembers the distinct wrong answers the child gave.
#include "src/interface/game/bad_answers.h"
#include "src/interface/game/main_game_script.h"

namespace VimoUtils::Interface {

template <class T>
class GenericMainGameScript : public MainGameScript {
public:
    bool RegisterBadAnswer(const T& answer) {
        if (!badAnswers) badAnswers.emplace();
        if (!IsUniqueBadAnswer(answer)) return false;
        badAnswers->push_back(answer);
        return true;
    }
    bool IsUniqueBadAnswer(const T& answer) const { return isUniqueBadAnswer(badAnswers, answer); }
    void ResetBadAnswers() { badAnswers.emplace(); }

    BadAnswers<T> badAnswers;
};

}  // namespace VimoUtils::Interface
