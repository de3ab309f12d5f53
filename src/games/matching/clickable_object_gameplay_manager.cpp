/*
 * Runs the matching game round by round. PutQuestion chooses the big picture and deals the cards,
 * whose taps come back through eventClickSender to doImageCheck. A wrong answer leaves the round
 * open for the other cards; a right one leads through playStars and clearRound to HandleGameState,
 * which deals again or raises OnGameDone. Pictures are compared by child index, so the big picture
 * and every card must hold the same pictures in the same order.
 */
#include "src/games/matching/clickable_object_gameplay_manager.h"

#include "engine/core/console_log.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "src/common/exceptions.h"
#include "src/events/particle_system_event.h"
#include "src/games/matching/clickable_object_sequence.h"
#include "src/visual/object_sequence.h"

using VimoUtils::GameUtil::Randomizer;
using VimoUtils::Visual::ObjectSequence;

void ClickableObjectGameplayManager::start() {
    // The references are checked before anything subscribes or is dealt, since later code
    // dereferences the cards and the big picture without asking.
    if (clickableObjects.empty())
        throw VimoUtils::ArgumentNullException("Please asign array referebces! " +
                                               engine::demangledName(typeid(ClickableObjectSequence), true));
    for (const auto& card : clickableObjects)
        if (!card)
            throw VimoUtils::ArgumentNullException("Please asign array referebces! " +
                                                   engine::demangledName(typeid(ClickableObjectSequence), true));
    if (!mainSpriteObject)
        throw VimoUtils::ArgumentNullException("Please asign mainImage! " +
                                               engine::demangledName(typeid(ObjectSequence), true));
    for (const auto& card : clickableObjects)
        listen(card->eventClickSender,
               [this](int index, ClickableObjectSequence* target) { doImageCheck(index, target); });
    // No picture twice in a game.
    mainImageRandomizer.emplace(mainSpriteObject->children, false);
    PutQuestion();
}

// The card randomizer is made anew for each round, so the right answer may sit on the same card
// twice running. mainImageRandomizer lives as long as the game and remembers the pictures already
// used.
void ClickableObjectGameplayManager::PutQuestion() {
    Randomizer cardRandomizer(clickableObjects, false);
    const int rightCard = cardRandomizer.getRandom(false);
    const int picture = mainImageRandomizer->getRandom(false);
    mainSpriteObject->setCurrentChildIndex(picture);
    engine::GameObject& main = mainSpriteObject->gameObject();
    // The next round waits for the cards only, so the shrinking started by clearRound may still be
    // running and would work against the growth.
    engine::tweens::kill(main);
    engine::tweens::scale(main, {1, 1, 1}, MAIN_IMAGE_SECONDS).setEase(engine::Ease::OutExpo);

    // The other cards show distinct pictures other than the big one.
    Randomizer others(clickableObjects.front()->children, false);
    // Blocking the big picture keeps a second right card from appearing. If picture 3 is asked
    // with four cards, one shows 3 and the others draw three different indexes from the rest, so
    // four cards need at least four pictures.
    others.randomRule->addBlock(picture);
    for (std::size_t i = 0; i < clickableObjects.size(); ++i) {
        ClickableObjectSequence& card = *clickableObjects[i];
        card.setCurrentChildIndex(static_cast<int>(i) == rightCard ? picture : others.getRandom(false));
        // A card beyond the four landing points is sent to its own start position and so stays at
        // home.
        card.MoveIn(i < screenPositions.size() ? screenPositions[i] : card.initPosition);
    }
}

// index is the tapped card's current child, so equality with the big picture's child means the
// same picture.
void ClickableObjectGameplayManager::doImageCheck(int index, ClickableObjectSequence* targetImage) {
    if (!targetImage) return;
    const bool correct = index == static_cast<int>(mainSpriteObject->CurrentChildIndex());
    targetImage->CheckResult(correct);
    engine::ConsoleLog::log(correct ? "Good answer!" : "Bad answer!");
    ShapeClickEvent.raise(correct);
    if (!correct) return;
    // CheckResult closed only the tapped card; this closes the others while the stars play.
    StopCards();
    // Counted before the stars start, so HandleGameState already sees the new total when the round
    // is cleared.
    ++asked;
    playStars(targetImage->transform().position());
}

// The round is cleared when the stars report their end. With no template, or a clone that lacks
// the reporting component, it is cleared at once, as otherwise nothing would move the game on.
void ClickableObjectGameplayManager::playStars(engine::Vec3 at) {
    engine::GameObject* stars = starsFXEffect ? &world().instantiate(*starsFXEffect) : nullptr;
    auto* done = stars ? stars->getComponent<VimoUtils::Events::ParticleSystemEvent>() : nullptr;
    if (!done) {
        clearRound();  // without stars the round still ends
        return;
    }
    stars->transform().setPosition({at.x, at.y, at.z - 1});
    listen(done->ParticleSystemDone,
           [this](VimoUtils::Events::ParticleSystemEvent& target) { ImageAssimilation_ParticleSystemDone(target); });
    // Activated only after the listener is attached, so the end report can't come unheard.
    stars->setActive(true);
}

void ClickableObjectGameplayManager::ImageAssimilation_ParticleSystemDone(VimoUtils::Events::ParticleSystemEvent&) {
    clearRound();
}

void ClickableObjectGameplayManager::clearRound() {
    for (const auto& card : clickableObjects)
        if (card) card->MoveOut();
    engine::GameObject& main = mainSpriteObject->gameObject();
    engine::tweens::kill(main);
    engine::tweens::scale(main, {0, 0, 1}, MAIN_IMAGE_SECONDS).setEase(engine::Ease::InExpo);
    startRoutine(HandleGameState());
}

engine::Routine ClickableObjectGameplayManager::HandleGameState() {
    // With toAsk 4, the fourth right answer gives 4 < 4, which is false, and the game ends.
    // OnGameDone is then raised without waiting for the cards to get home.
    if (asked < toAsk) {
        co_await engine::EndOfFrame{};
        while (!Ready()) co_await engine::NextFrame{};
        co_await engine::EndOfFrame{};
        PutQuestion();
        co_return;
    }
    StopCards();
    engine::ConsoleLog::log("GAME DONE!");
    OnGameDone.raise();
}

bool ClickableObjectGameplayManager::Ready() const {
    // An empty reference is skipped, so a card that no longer exists can't hold up the next round.
    for (const auto& card : clickableObjects)
        if (card && !card->ready) return false;
    return true;
}

// This clears the flag just once; MoveIn sets it again when a card lands in the next round.
void ClickableObjectGameplayManager::StopCards() {
    for (const auto& card : clickableObjects)
        if (card) card->CanClick = false;
}

void ClickableObjectGameplayManager::remapReferences(const engine::ReferenceMap& map) {
    map.remap(starsFXEffect);
    for (auto& card : clickableObjects) map.remap(card);
    map.remap(mainSpriteObject);
}
