#pragma once
// The score scene's buttons: continue to the chapter screen, or play the scored game again.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "src/events/mouse_event_type.h"

namespace VimoUtils::Interface {

class GameControl : public engine::Component {
public:
    using MouseEventType = VimoUtils::Events::MouseEventType;

    // Pointer handlers of the two buttons.
    void doContinueClick(engine::GameObject* target, MouseEventType type);
    // Without a recorded game the chapter screen opens instead.
    void doRestartClick(engine::GameObject* target, MouseEventType type);

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<engine::GameObject> continueButton;
    engine::Ref<engine::GameObject> restartButton;

    // Chapter and game of the game whose result is shown; 0 while none was recorded.
    static inline int lastOutroCapIndex = 0;
    static inline int lastOutroGameIndex = 0;

protected:
    void start() override;
};

}  // namespace VimoUtils::Interface
