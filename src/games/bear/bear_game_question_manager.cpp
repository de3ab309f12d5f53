/*
 * Runs the places game through coroutines and set events. SetUp loads the sounds and the
 * randomizer, then starts PutQuestion, which shows a set, subscribes to its events and opens it to
 * taps once its first question has been heard. From then on the set's events drive the sounds, the
 * hearts and SetCompleted, which starts PutQuestion again or ends the game. Once gameIsDead is
 * true, those handlers no longer play sounds, take hearts or advance.
 */
#include "src/games/bear/bear_game_question_manager.h"

#include <string>

#include "engine/core/console_log.h"
#include "src/common/exceptions.h"
#include "src/games/bear/bear.h"
#include "src/games/bear/set_definition.h"
#include "src/gameutil/life_hud.h"
#include "src/gameutil/randomizer.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_manager.h"
#include "src/visual/object_sequence.h"

namespace {
using VimoUtils::Sound::SoundManager;

// A scene without a bear counts as the bear being home, so PutQuestion does not wait forever.
bool bearIsAway() {
    const Bear* bear = Bear::Instance();
    return bear && bear->bearState != BearState::READY;
}
}  // namespace

void BearGameQuestionManager::start() {
    MainGameScript::start();
    startRoutine(SetUp());
}

engine::Routine BearGameQuestionManager::SetUp() {
    if (!setsSequences) throw VimoUtils::ArgumentNullException("setsSequences is not assigned!");
    _sManager = startGameSounds(
        {{_elementGoodClickClip, elementGoodClickSoundClip}, {_elementBadClickClip, elementBadClickSoundclip}});
    setRandomizer = std::make_shared<VimoUtils::GameUtil::Randomizer>(setsSequences->children, false);
    startRoutine(PutQuestion());
    co_await engine::EndOfFrame{};
    askAgain();
}

engine::Routine BearGameQuestionManager::PutQuestion() {
    engine::ConsoleLog::log("asking");
    setsSequences->setCurrentChildIndex(setRandomizer->getRandom(false));
    engine::Ref<SetDefinition> set = setsSequences->GetCurrentSavedComponent<SetDefinition>();
    if (!set) co_return;
    setDefinition = set;
    set->Execute();
    // An OnAsk raised during Execute comes before this subscription; the askAgain after the wait
    // for the bear speaks that question.
    listen(set->OnSetComplete, [this] { SetCompleted(); });
    listen(set->OnShapeClick, [this](bool good) { ShapeClickEvent(good); });
    listen(set->OnAsk, [this](int index) { LaunchSound(index); });
    set->canClick = false;
    soundClips = _sManager->addSounds(set->setSounds);
    while (bearIsAway()) co_await engine::NextFrame{};
    askAgain();
    // The set may have gone while the coroutine was suspended, so the reference is tested again
    // after waiting.
    if (!set) co_return;
    // Only a set's first question holds the taps until it has been heard.
    const auto asking = question(set->askedPlace());
    while (asking && _sManager->IsPlaying(asking)) co_await engine::NextFrame{};
    if (set) set->canClick = true;
}

std::shared_ptr<VimoUtils::Sound::SoundClip> BearGameQuestionManager::question(int index) const {
    // Place -1, before anything is asked, and places beyond the loaded clips give null, which
    // callers check before playing.
    if (index < 0 || index >= static_cast<int>(soundClips.size())) return nullptr;
    return soundClips[static_cast<std::size_t>(index)];
}

void BearGameQuestionManager::askAgain() {
    if (gameIsDead || !setDefinition || !setDefinition->waitingForAnswer()) return;
    const auto asking = question(setDefinition->askedPlace());
    if (!asking) {
        engine::ConsoleLog::error("No question clip for place " + std::to_string(setDefinition->askedPlace()));
        return;
    }
    if (!_sManager->IsPlaying(asking)) _sManager->Play(asking);
}

void BearGameQuestionManager::LaunchSound(int index) {
    engine::ConsoleLog::log("play");
    if (gameIsDead) return;
    if (const auto asking = question(index)) _sManager->Play(asking);
}

void BearGameQuestionManager::ShapeClickEvent(bool goodShape) {
    if (gameIsDead) return;
    _sManager->Play(goodShape ? elementGoodClickSoundClip : elementBadClickSoundclip);
    if (!goodShape) loseHeart(lifeHud.get());
}

void BearGameQuestionManager::SetCompleted() {
    if (gameIsDead) return;
    // With toAsk = 2, the first two completions raise asked to 1 and 2 and bring another set; the
    // third finds 2 < 2 false and ends the game.
    if (asked < toAsk) {
        ++asked;
        startRoutine(PutQuestion());
        return;
    }
    engine::ConsoleLog::log("END GAME GOOD!");
    die(1);
}

void BearGameQuestionManager::remapReferences(const engine::ReferenceMap& map) {
    MainGameScript::remapReferences(map);
    map.remap(lifeHud);
    map.remap(setsSequences);
    map.remap(setDefinition);
}
