#pragma once
// The difficulty scene: one choice per visit, which then opens the game that follows in the playlist.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "src/events/mouse_event_type.h"

namespace VimoUtils::Interface {

class DificultySelector : public engine::Component {
public:
    using MouseEventType = VimoUtils::Events::MouseEventType;

    // Pointer handler of both buttons: the medium button chooses 0, any other 1.
    void dificultySelect(engine::GameObject* target, MouseEventType type);

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<engine::GameObject> medieButton;
    engine::Ref<engine::GameObject> mareButton;
    bool clicked = false;

protected:
    void start() override;
};

}  // namespace VimoUtils::Interface
