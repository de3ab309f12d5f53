/*
 * Runs the rounds of cards. LoadSet picks the right cards, gives each card a look and a picture
 * and fades it in; right taps then raise itemsFound until it meets goodToBe, which starts
 * LodSetRoutine to clear the cards and deal again or raise OnGameEnd. Two randomizers outlive the
 * single set: one spreads the right role over the cards, the other uses up the right pictures and
 * so decides when the game is over.
 */
#include "src/games/letters/a_letter_sequence.h"

#include <algorithm>

#include "engine/core/random.h"
#include "src/common/exceptions.h"
#include "src/events/mouse_event_proccessor.h"
#include "src/games/letters/a_letter_element.h"
#include "src/games/letters/a_letter_head_manager.h"
#include "src/visual/object_sequence.h"
#include "src/visual/wrong_mark.h"

using VimoUtils::GameUtil::Randomizer;
using VimoUtils::Visual::ObjectSequence;

namespace {

int pictureCount(const A_LetterElement& card, int state) {
    const ObjectSequence* pictures = card.PicturesOf(state);
    return pictures ? static_cast<int>(pictures->children.size()) : 0;
}

void playHead(const char* state) {
    if (A_LetterHeadManager* head = A_LetterHeadManager::Instance()) head->DoAnimation(state);
}

}  // namespace

void A_LetterSequence::start() {
    if (letterElements.empty()) throw VimoUtils::ArgumentException("The letter game has no cards!");
    for (const auto& card : letterElements)
        if (!card) throw VimoUtils::ArgumentNullException("A card of the letter game is not assigned!");
    // Only the first card is counted, here and in LoadSet, but the indexes drawn are used on every
    // card, so all cards need the same number of pictures in each look.
    const int rightPictures = pictureCount(*letterElements.front(), A_LetterElement::RIGHT_STATE);
    if (rightPictures == 0) throw VimoUtils::ArgumentException("The letter game has no right pictures!");
    sequenceElementRandomizer.emplace(letterElements, false);
    goodElementChildRandomizer.emplace(0, rightPictures - 1, false);
    for (const auto& card : letterElements) {
        listen(card->OnElementClickEvent,
               [this](A_LetterElement* target) { LetterElement_OnElementClickEvent(target); });
        listen(card->OnElementEnter, [this](std::string word) { LetterElement_OnElementEnter(word); });
        listen(card->OnElementExit, [this] { LetterElement_OnElementExit(); });
    }
    VimoUtils::Events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
    // Comes last, since dealing needs both randomizers.
    LoadSet();
}

int A_LetterSequence::rightPicturesLeft() const {
    return goodElementChildRandomizer ? goodElementChildRandomizer->randomRule->getNumbersLeft() : 0;
}

// The round of cards carries over from set to set. With four cards, only card 2 left and a count
// of 2, the first draw gives 2, the rule is reset with 2 blocked, and the second draw comes from
// 0, 1 and 3. LoadSet keeps count within the number of cards, so blocking can't use up the new
// round.
std::vector<int> A_LetterSequence::drawRightCards(int count) {
    std::vector<int> chosen;
    auto& rule = *sequenceElementRandomizer->randomRule;
    for (int i = 0; i < count; ++i) {
        if (!rule.hasNumbersLeft()) {
            // A new round of cards, but not one already right in this set.
            rule.Reset();
            for (int card : chosen) rule.addBlock(card);
        }
        chosen.push_back(sequenceElementRandomizer->getRandom(false));
    }
    return chosen;
}

void A_LetterSequence::LoadSet() {
    const A_LetterElement& first = *letterElements.front();
    // Made anew for each set, so a wrong picture may return in a later set.
    Randomizer wrongPictures(0, pictureCount(first, A_LetterElement::WRONG_STATE) - 1, false);
    // Gives 1 or 2, as the upper bound is excluded. Near the end of the game the cap below takes
    // over: a 2 with one right picture left becomes 1.
    goodToBe = engine::Random::range(1, 3);
    if (!sequenceElementRandomizer->randomRule->hasNumbersLeft()) goodToBe = 1;
    // A set can only be finished with as many right cards as there are right pictures to show.
    goodToBe = std::min({goodToBe, rightPicturesLeft(), static_cast<int>(letterElements.size())});
    for (const auto& card : letterElements) card->isGoodElement = false;
    for (int index : drawRightCards(goodToBe)) letterElements[static_cast<std::size_t>(index)]->isGoodElement = true;

    for (const auto& card : letterElements) {
        const int state = card->isGoodElement ? A_LetterElement::RIGHT_STATE : A_LetterElement::WRONG_STATE;
        card->setCurrentChildIndex(state);
        if (ObjectSequence* pictures = card->PicturesOf(state))
            pictures->setCurrentChildIndex(
                (card->isGoodElement ? *goodElementChildRandomizer : wrongPictures).getRandom(false));
        // Fades in only once look and picture are set, so the previous picture doesn't reappear.
        card->Desintegrate();
    }
    OnLevelLoad.raise();
}

void A_LetterSequence::ResetElements() {
    for (const auto& card : letterElements) {
        card->isGoodElement = false;
        card->Integrate();
    }
    itemsFound = 0;
}

bool A_LetterSequence::elementsAreReady() const {
    return std::none_of(letterElements.begin(), letterElements.end(),
                        [](const engine::Ref<A_LetterElement>& card) { return card && card->InTransition(); });
}

// Waits until no card is fading because LoadSet swaps looks and pictures, which would show on a
// card still dissolving.
engine::Routine A_LetterSequence::LodSetRoutine() {
    ResetElements();
    while (!elementsAreReady()) co_await engine::NextFrame{};
    if (rightPicturesLeft() > 0) LoadSet();
    else
        OnGameEnd.raise();
}

void A_LetterSequence::LetterElement_OnElementClickEvent(A_LetterElement* target) {
    target->Integrate();
    if (target->isGoodElement) {
        ++itemsFound;
        OnShapeClick.raise(true, target);
        // With goodToBe at 2, the first right tap makes itemsFound 1, and the second makes it 2
        // and starts the next set. Wrong taps leave the count alone.
        if (itemsFound == goodToBe) {
            playHead(HEAD_GOOD);
            startRoutine(LodSetRoutine());
        }
        return;
    }
    playHead(HEAD_BAD);
    VimoUtils::Visual::WrongMark::show(target->gameObject());
    OnShapeClick.raise(false, target);
}

void A_LetterSequence::LetterElement_OnElementEnter(const std::string& elementName) {
    OnElementEnter.raise(elementName);
}

void A_LetterSequence::LetterElement_OnElementExit() { OnElementExit.raise(); }

void A_LetterSequence::remapReferences(const engine::ReferenceMap& map) {
    for (auto& card : letterElements) map.remap(card);
}
