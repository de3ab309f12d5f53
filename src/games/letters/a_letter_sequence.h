#pragma once
// The rules of the letter choice game: deals a set of cards of which one or two show a word with the
// lesson's letter, takes the taps and deals the next set once the right cards are found, until the
// right pictures have all been shown.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/gameutil/randomizer.h"

class A_LetterElement;

class A_LetterSequence : public engine::Component {
public:
    static constexpr const char* HEAD_IDLE = "kavohead";
    static constexpr const char* HEAD_GOOD = "kavogood";
    static constexpr const char* HEAD_BAD = "kavobad";

    // Deals a new set: one or two right cards, never more than right pictures are left, each a
    // different card; the rest wrong. Every card fades in.
    void LoadSet();
    // Every card wrong and dissolving away.
    void ResetElements();
    // No card is fading.
    bool elementsAreReady() const;
    engine::Routine LodSetRoutine();
    void LetterElement_OnElementClickEvent(A_LetterElement* target);
    void LetterElement_OnElementEnter(const std::string& elementName);
    void LetterElement_OnElementExit();
    // Right pictures not shown yet in this game.
    int rightPicturesLeft() const;

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Event<> OnGameEnd;
    std::vector<engine::Ref<A_LetterElement>> letterElements;  // editor-set
    int goodToBe = 2;
    int itemsFound = 0;
    engine::Event<> OnLevelLoad;
    engine::Event<bool, A_LetterElement*> OnShapeClick;
    engine::Event<std::string> OnElementEnter;
    engine::Event<> OnElementExit;
    std::optional<VimoUtils::GameUtil::Randomizer> sequenceElementRandomizer;
    std::optional<VimoUtils::GameUtil::Randomizer> goodElementChildRandomizer;

protected:
    void start() override;

private:
    // The cards that are right in the new set, `count` different ones.
    std::vector<int> drawRightCards(int count);
};
