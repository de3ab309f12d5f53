#pragma once
// A card of the picture matching game: shows one of the pictures, flies in to its landing point, is
// judged once and flies back home. A tap is refused while a character named "char" stands under the
// finger.
#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/events/mouse_event_type.h"
#include "src/visual/object_sequence.h"

class ClickableObjectSequence : public VimoUtils::Visual::ObjectSequence {
public:
    static constexpr const char* CHAR_COLLIDER_NAME = "char";
    static constexpr float MOVE_IN_DELAY = 0.3f;

    // Flies to `position` after a short pause; takes taps once it is there.
    void MoveIn(engine::Vec3 position);
    // Flies home, loses its grey, and is `ready` again once there.
    void MoveOut();
    // Greys the shown picture when wrong; no more taps either way.
    void CheckResult(bool correct);
    void doImageClick(VimoUtils::Visual::ObjectSequence* target, VimoUtils::Events::MouseEventType type);
    bool isOverChar() const;

    void remapReferences(const engine::ReferenceMap& map) override;

    int V = 0;  // not used
    engine::Ref<engine::GameObject> overlay;
    float moveDuration = 0.5f;
    bool ready = true;
    engine::Event<int, ClickableObjectSequence*> eventClickSender;
    engine::Vec3 initPosition;
    engine::Vec3 screenPosition;
    bool CanClick = false;

protected:
    void awake() override;
    void start() override;

private:
    void removeGreyScale();
};
