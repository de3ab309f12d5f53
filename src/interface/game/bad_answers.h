#pragma once
// The distinct wrong answers of a game; the list exists only once a question or a reset created it.
#include <algorithm>
#include <optional>
#include <vector>

#include "src/interface/log/interface_log.h"

namespace VimoUtils::Interface {

template <class T>
using BadAnswers = std::optional<std::vector<T>>;

template <class T>
bool isUniqueBadAnswer(const BadAnswers<T>& badAnswers, const T& answer) {
    if (!badAnswers) {
        navWarning("Call RegisterBadAnswer or ResetBadAnswers first!");
        return false;
    }
    return std::find(badAnswers->begin(), badAnswers->end(), answer) == badAnswers->end();
}

}  // namespace VimoUtils::Interface
