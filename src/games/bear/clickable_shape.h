#pragma once
// One marked place of a set in the places game. A tap while the bear is at home reports the place;
// once judged it takes no more taps and dissolves (a right one after the bear has come to it).
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/events/mouse_event_type.h"

namespace VimoUtils::Events {
class MouseEventSystem;
}
namespace VimoUtils::Visual {
class DissolveEffect;
}

class ClickableShape : public engine::Component {
public:
    // Names the place and starts listening to its taps.
    void AssignInfo(const std::string& shapePlaceString);
    void OnShapeClick(engine::GameObject* target, VimoUtils::Events::MouseEventType type);
    // 0 fades the place in, 1 out, over `waitDelay`; `InTransition` until it is done.
    void DoFxIntegration(int side);
    void HandleResult(bool correct);
    engine::Routine executeResult(bool correct);

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<VimoUtils::Visual::DissolveEffect> desintegrationFX;  // 0 visible ... 1 gone
    int sortingOrder = 0;                                             // how the bear is drawn while it stands here
    std::string sortingLayerName;
    engine::Event<ClickableShape*> OnShapeClickAction;
    engine::Event<> OnCorrectShapeClicked;
    float waitDelay = 1;
    std::string ShapePlaceString;
    bool InTransition = false;

private:
    void dissolve(float to, float duration, float delay);
    void stopListening();

    VimoUtils::Events::MouseEventSystem* pointer_ = nullptr;
    engine::EventToken pointerToken_ = 0;
};
