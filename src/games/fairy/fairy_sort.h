#pragma once
// The rules of the fairy game: cards fly in to their places with good and bad pictures; a tapped good
// card swells and flies to the fairy, a tapped bad one turns grey and dead. When a level's good cards
// are in, the cards fly in again with a new mix, until the game's levels are done.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/easing.h"
#include "src/events/mouse_event_type.h"
#include "src/gameutil/randomizer.h"

namespace engine {
class Animator;
}
namespace VimoUtils::Visual {
class ObjectSequence;
}
class FairyElement;

class FairySort : public engine::Component {
public:
    static constexpr const char* GOOD_STATE = "fairygood";
    static constexpr const char* BAD_STATE = "fairybad";

    void LoadLevel();
    // `parts` levels sharing `size` good cards, each card going to a level drawn at random: the entries
    // always add up to `size`.
    static std::vector<int> getLevelsSequence(int parts, int size);
    void ResetElement(FairyElement& element);
    void MoveForward();
    void elementHandleClick(VimoUtils::Visual::ObjectSequence* target, VimoUtils::Events::MouseEventType type);
    engine::Routine HandleResult(bool succes, engine::Ref<FairyElement> target);

    // No tap is taken any more, whatever else happens (the game has ended).
    void StopTaps();

    void remapReferences(const engine::ReferenceMap& map) override;

    // Editor-set.
    engine::Ref<engine::Animator> fairyAnimator;
    std::vector<engine::Vec3> points;  // one landing place per card
    engine::Vec3 targetToMove;
    std::vector<engine::Ref<FairyElement>> elementsSequence;

    int toAsk = 0;
    int asked = 0;
    int haveGood = 0;
    float moveDuration = 0.5f;
    engine::Ease moveType = engine::Ease::Linear;
    // 0: the cards fly in, 2: a card is tapped, 1: a good card is collected.
    engine::Event<int> SoundEvent;
    engine::Event<> OnGameDoneEvent;
    engine::Event<bool> ShapeClickEvent;
    bool CanClick = false;
    std::optional<VimoUtils::GameUtil::Randomizer> goodElementRandomizer;
    std::optional<VimoUtils::GameUtil::Randomizer> badElementRandomizer;
    int goodAnswers = 0;
    int stepIndex = 0;
    std::vector<engine::Vec3> elementsStartPositions;
    std::vector<int> goodElementsSequence;

protected:
    void start() override;

private:
    int goodCountOfLevel() const;
    void setCanClick(bool canClick) { CanClick = canClick && !tapsStopped_; }

    bool tapsStopped_ = false;
};
