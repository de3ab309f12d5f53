/*
 * Keeps the asked names in a list behind a static pointer that awake claims and onDestroy
 * releases, so Instance is null before the first awake and after the holder is destroyed.
 */
#include "src/games/bear/asked_questions.h"

#include <algorithm>

#include "engine/core/world.h"

AskedQuestions*& AskedQuestions::instance() {
    static AskedQuestions* asked = nullptr;
    return asked;
}

AskedQuestions* AskedQuestions::Instance() { return instance(); }

void AskedQuestions::awake() {
    if (instance() && instance() != this) {
        world().destroy(gameObject());
        return;
    }
    instance() = this;
}

void AskedQuestions::onDestroy() {
    // A rejected copy must not clear the pointer to the one that stayed.
    if (instance() == this) instance() = nullptr;
}

void AskedQuestions::AddString(const std::string& question) { askedStrings.push_back(question); }

bool AskedQuestions::AlsoAsked(const std::string& question) const {
    return std::find(askedStrings.begin(), askedStrings.end(), question) != askedStrings.end();
}
