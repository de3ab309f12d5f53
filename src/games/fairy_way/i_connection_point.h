#pragma once
// A point of the fairy's map. When the fairy stands on it, two signposts fly out towards the next
// points; the one with the lesson's letter sends her on, the other fades away.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/easing.h"
#include "src/events/mouse_event_type.h"
#include "src/gameutil/randomizer.h"

class I_ArrowSequence;
class I_Fairy;

class I_ConnectionPoint : public engine::Component {
public:
    void ActivatePoint(I_Fairy& fairy);
    void OnArrowClick(I_ArrowSequence* arrow, VimoUtils::Events::MouseEventType type);
    void FairyReached();
    // Fades the signpost out; it takes no more taps.
    void DeactivateArrow(I_ArrowSequence& arrow);
    // The signpost that shows the lesson's letter, -1 before the point was activated.
    int RightArrowIndex() const { return rightArrow_; }

    void remapReferences(const engine::ReferenceMap& map) override;

    std::array<engine::Ref<I_ConnectionPoint>, 2> _referencePoints;  // editor-set, as the arrows
    std::array<engine::Ref<I_ArrowSequence>, 2> _referenceArrows;    // editor-set
    std::array<engine::Vec3, 2> _referencePositions{};               // editor-set: where each arrow flies
    float _fadeDuration = 0.4f;
    float _moveDuration = 0.8f;
    float _apearDelay = 0.3f;
    engine::Ease moveType = engine::Ease::OutExpo;
    bool isLastPoint = false;
    engine::Event<bool> OnArrowClickEvent;    // right arrow
    engine::Event<bool> OnFairyReachedEvent;  // the last point
    std::optional<VimoUtils::GameUtil::Randomizer> arrowLetterRandomizer;
    int _requiredLetterIndex = 5;
    engine::Ref<I_Fairy> _fairy;
    engine::Ref<I_ConnectionPoint> _nextConnectionPoint;

private:
    int arrowIndexOf(const I_ArrowSequence* arrow) const;
    void showArrow(I_ArrowSequence& arrow, engine::Vec3 to);
    void completeRunningTweens();

    int rightArrow_ = -1;
    std::optional<engine::EventToken> reachedToken_;
};
