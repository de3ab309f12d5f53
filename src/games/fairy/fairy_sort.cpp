/*
 * Runs the fairy game's levels: deals good and bad looks to the cards, flies them in and handles
 * the taps. start checks the setup, fixes the number of good cards per level and calls LoadLevel,
 * which resets and deals the cards and hands over to MoveForward. A tap goes through
 * elementHandleClick, which tells the listeners whether it was good and starts HandleResult. That
 * routine animates the card, counts progress in goodAnswers and asked, and then reopens taps,
 * loads the next level or reports the end.
 */
#include "src/games/fairy/fairy_sort.h"

#include <string>

#include "engine/core/console_log.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "src/common/exceptions.h"
#include "src/events/mouse_event_proccessor.h"
#include "src/games/fairy/fairy_element.h"
#include "src/games/fairy/fairy_levels.h"
#include "src/visual/sequence_mouse_event.h"
#include "src/visual/vimo_grayscale.h"

namespace {

using VimoUtils::Events::MouseEventType;
using VimoUtils::GameUtil::Randomizer;
using VimoUtils::Visual::ObjectSequence;
using VimoUtils::Visual::VIMOGrayscale;

constexpr int kBadState = 0;
constexpr int kGoodState = 1;
constexpr std::size_t kDecorationChild = 2;
constexpr float kFlyInStagger = 0.1f;
constexpr float kSwellScale = 1.1f;
constexpr float kSwellSeconds = 0.25f;
constexpr float kPauseBeforeFlight = 0.15f;

// The picture sequence of a card's look (its child 0 or 1).
ObjectSequence* picturesOf(const FairyElement& card, int state) {
    const auto index = static_cast<std::size_t>(state);
    if (state < 0 || index >= card.children.size() || !card.children[index]) return nullptr;
    return card.children[index]->getComponent<ObjectSequence>();
}

int pictureCount(const FairyElement& card, int state) {
    const ObjectSequence* pictures = picturesOf(card, state);
    return pictures ? static_cast<int>(pictures->children.size()) : 0;
}

engine::GameObject* decorationOf(const FairyElement& card) {
    engine::Transform* decoration = card.transform().child(kDecorationChild);
    return decoration ? &decoration->gameObject() : nullptr;
}

void setColliderEnabled(const FairyElement& card, bool enabled) {
    for (engine::Collider2D* collider : card.gameObject().getComponents<engine::Collider2D>())
        collider->setEnabled(enabled);
}

}  // namespace

void FairySort::start() {
    if (elementsSequence.empty()) throw VimoUtils::ArgumentException("The fairy game has no cards!");
    for (const auto& card : elementsSequence)
        if (!card) throw VimoUtils::ArgumentNullException("A card of the fairy game is not assigned!");
    // MoveForward reads points with the card's index, so the two lists must match in length.
    if (points.size() != elementsSequence.size())
        throw VimoUtils::ArgumentException("The fairy game needs one place per card!", "points");

    VimoUtils::Events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
    elementsStartPositions.clear();
    // Saved before the first LoadLevel, because ResetElement puts the cards back at these places.
    for (const auto& card : elementsSequence) elementsStartPositions.push_back(card->transform().position());
    // Sized from the first card alone, so the other cards need at least as many good pictures for
    // a drawn index to fit them.
    goodElementRandomizer.emplace(0, pictureCount(*elementsSequence.front(), kGoodState) - 1, false);
    // Five good cards are spread over three levels. A draw of {0, 4, 1} with three cards becomes
    // {3, 2}, so toAsk is 2.
    goodElementsSequence = playableLevels(getLevelsSequence(3, 5), static_cast<int>(elementsSequence.size()));
    toAsk = static_cast<int>(goodElementsSequence.size());
    for (const auto& card : elementsSequence) {
        auto& pointer = card->gameObject().getOrAddComponent<VimoUtils::Events::SequenceMouseEvent>();
        listen(pointer.MouseEvent,
               [this](ObjectSequence* target, MouseEventType type) { elementHandleClick(target, type); });
    }
    LoadLevel();
}

std::vector<int> FairySort::getLevelsSequence(int parts, int size) {
    std::vector<int> levels(static_cast<std::size_t>(parts > 0 ? parts : 0), 0);
    if (levels.empty()) return levels;
    // One good card is added per pass, so the counts add up to size; with three parts, a draw of 4
    // goes to level 1.
    for (int i = 0; i < size; ++i) ++levels[static_cast<std::size_t>(engine::Random::range(0, size) % parts)];
    return levels;
}

int FairySort::goodCountOfLevel() const {
    const int level = stepIndex - 1;  // LoadLevel has counted the level it dealt
    return level >= 0 && level < static_cast<int>(goodElementsSequence.size())
               ? goodElementsSequence[static_cast<std::size_t>(level)]
               : 0;
}

void FairySort::LoadLevel() {
    haveGood = 0;
    goodAnswers = 0;
    Randomizer order(elementsSequence, false);
    badElementRandomizer.emplace(
        0, pictureCount(*elementsSequence.front(), static_cast<int>(elementsSequence.front()->CurrentChildIndex())) - 1,
        false);
    const int wanted = stepIndex < static_cast<int>(goodElementsSequence.size())
                           ? goodElementsSequence[static_cast<std::size_t>(stepIndex)]
                           : 0;
    for (std::size_t i = 0; i < elementsSequence.size(); ++i) {
        FairyElement& card = *elementsSequence[static_cast<std::size_t>(order.getRandom(false))];
        ResetElement(card);
        // The first cards drawn become the good ones: with wanted at 2, the first two get the good
        // look and the rest the bad one.
        const bool good = haveGood < wanted;
        card.setCurrentChildIndex(good ? kGoodState : kBadState);
        if (ObjectSequence* pictures = picturesOf(card, good ? kGoodState : kBadState))
            pictures->setCurrentChildIndex((good ? *goodElementRandomizer : *badElementRandomizer).getRandom(false));
        if (good) ++haveGood;
    }
    engine::ConsoleLog::log("Good elements count: " + std::to_string(haveGood));
    ++stepIndex;
    MoveForward();
}

// Undoes what HandleResult did to a card in the last level: the hidden decoration, the scale
// shrunk to zero, the disabled colliders and the grey effect.
void FairySort::ResetElement(FairyElement& element) {
    if (engine::GameObject* decoration = decorationOf(element)) decoration->setActive(true);
    element.transform().setLocalScale({1, 1, 1});
    setColliderEnabled(element, true);
    for (VIMOGrayscale* grey : element.gameObject().getComponentsInChildren<VIMOGrayscale>(true)) {
        if (auto* sprite = grey->gameObject().getComponent<engine::SpriteRenderer>()) {
            sprite->setSharedMaterial(nullptr);
            engine::Color colour = sprite->color();
            colour.a = 1;
            sprite->setColor(colour);
        }
        world().destroyImmediate(*grey);
    }
    // This moves the whole set, not just the given card, so the cards are back at their start
    // before MoveForward flies them in.
    for (std::size_t k = 0; k < elementsSequence.size(); ++k)
        if (elementsSequence[k]) elementsSequence[k]->transform().setPosition(elementsStartPositions[k]);
}

void FairySort::MoveForward() {
    // Taps wait until every card has landed, on every level.
    setCanClick(false);
    for (std::size_t k = 0; k < elementsSequence.size(); ++k) {
        FairyElement& card = *elementsSequence[k];
        card.collected = false;
        // Card 0 leaves at once and card 4 after 0.4 seconds. As the flights last equally long,
        // the last card lands last and its completion can reopen the taps.
        auto move = engine::tweens::move(card.gameObject(), points[k], moveDuration)
                        .setDelay(static_cast<float>(k) * kFlyInStagger)
                        .setEase(moveType);
        if (k + 1 == elementsSequence.size()) move.setOnComplete([this] { setCanClick(true); });
    }
    SoundEvent.raise(0);
}

void FairySort::elementHandleClick(ObjectSequence* target, MouseEventType type) {
    if (type != MouseEventType::CLICK || !CanClick) return;
    auto* card = dynamic_cast<FairyElement*>(target);
    if (!card) return;
    const bool good = card->CurrentChildIndex() == kGoodState;
    if (good) {
        engine::ConsoleLog::log("Selected good target ");
    } else {
        engine::GameObject* state = card->CurrentChild();
        engine::ConsoleLog::log("Selected bad target " + (state ? state->name() : std::string()));
    }
    // Listeners run before HandleResult, so a mistake that costs the last life has already stopped
    // the taps through FairyMain::die.
    ShapeClickEvent.raise(good);
    startRoutine(HandleResult(good, card));
}

engine::Routine FairySort::HandleResult(bool succes, engine::Ref<FairyElement> target) {
    if (!target) co_return;
    // A good card blocks taps until its flight is over, while a bad one lets the player go on at
    // once.
    setCanClick(!succes);
    // The tapped card is out of play until ResetElement enables its colliders for the next level.
    setColliderEnabled(*target, false);
    SoundEvent.raise(2);
    if (!succes) {
        if (fairyAnimator) fairyAnimator->play(BAD_STATE);
        for (engine::SpriteRenderer* sprite :
             target->gameObject().getComponentsInChildren<engine::SpriteRenderer>(true))
            sprite->gameObject().getOrAddComponent<VIMOGrayscale>();
        co_return;
    }

    engine::GameObject& card = target->gameObject();
    co_await engine::tweens::waitFor(engine::tweens::scale(card, {kSwellScale, kSwellScale, kSwellScale}, kSwellSeconds)
                                         .setEase(engine::Ease::OutBack));
    // The card may be gone after any wait, so the reference is tested again before each further
    // use.
    if (!target) co_return;
    ++goodAnswers;
    target->collected = true;
    SoundEvent.raise(1);
    if (fairyAnimator) fairyAnimator->play(GOOD_STATE);
    // Decided before the waits below and kept for the end of the routine. With two good cards, the
    // first gives 1 >= 2, false, and the second 2 >= 2, true.
    const bool levelDone = goodAnswers >= goodCountOfLevel();
    if (levelDone) {
        // Counts finished levels, not cards; the game ends when it reaches toAsk.
        ++asked;
        for (const auto& other : elementsSequence)
            if (other) setColliderEnabled(*other, false);
    }
    co_await engine::Seconds{kPauseBeforeFlight};
    if (!target) co_return;
    // Shrinking and flying run side by side for the same time, so waiting for the flight covers
    // both.
    engine::tweens::scale(card, {0, 0, 0}, moveDuration);
    co_await engine::tweens::waitFor(engine::tweens::move(card, targetToMove, moveDuration).setEase(moveType));
    if (!target) co_return;
    if (engine::GameObject* decoration = decorationOf(*target)) decoration->setActive(false);
    if (asked >= toAsk) {
        // Taps stop before the event, because FairyMain may still wait for sounds before it ends
        // the game.
        StopTaps();
        OnGameDoneEvent.raise();
        engine::ConsoleLog::log("GAME DONE!");
    } else if (levelDone) {
        engine::ConsoleLog::log("Load new level!");
        LoadLevel();  // taps come back once the new cards have landed
    } else {
        setCanClick(true);
    }
}

void FairySort::StopTaps() {
    tapsStopped_ = true;
    CanClick = false;
}

void FairySort::remapReferences(const engine::ReferenceMap& map) {
    map.remap(fairyAnimator);
    for (auto& card : elementsSequence) map.remap(card);
}
