#pragma once
// One card of the letter choice game: child 0 is its right look and child 1 its wrong look, each an
// object sequence of pictures named by their words. The card fades in, speaks its word under the
// finger and dissolves away when tapped.
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/events/mouse_event_type.h"
#include "src/visual/object_sequence.h"

namespace VimoUtils::Visual {
class DissolveEffect;
}

class A_LetterElement : public VimoUtils::Visual::ObjectSequence {
public:
    static constexpr int RIGHT_STATE = 0;
    static constexpr int WRONG_STATE = 1;

    // Dissolves away; the word is no longer spoken under the finger.
    void Integrate();
    // Fades in; the word is spoken under the finger again.
    void Desintegrate();
    // Moves the dissolve amount toward 1 (side 1) or 0 (side -1) by the frame time per frame.
    engine::Routine DoFXIntegration(int side);
    void OnElementClick(VimoUtils::Visual::ObjectSequence* target, VimoUtils::Events::MouseEventType type);

    // From the start of a fade until the amount has reached its target.
    bool InTransition() const { return inTransition_; }
    // The picture sequence of a look (RIGHT_STATE or WRONG_STATE); null when the card has no such look.
    VimoUtils::Visual::ObjectSequence* PicturesOf(int state) const;
    // The word of the picture the card shows.
    std::string ShownWord() const;

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<VimoUtils::Visual::DissolveEffect> desintegrationFX;  // editor-set
    engine::Event<A_LetterElement*> OnElementClickEvent;
    engine::Event<std::string> OnElementEnter;
    engine::Event<> OnElementExit;
    bool isGoodElement = false;
    bool captureMouseEvents = true;

protected:
    void start() override;

private:
    void fade(int side);

    bool inTransition_ = false;
    engine::RoutineHandle fade_;
};
