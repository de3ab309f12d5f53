#pragma once
// Speaks the name of an interface element while the pointer rests on it: the voice clip whose asset
// name is the element's object name. An element without such a clip stays silent.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/events/mouse_event_type.h"

namespace engine::ui {
struct PointerEventData;
}

namespace VimoUtils::Sound {
class AudibleSound;
class SoundManager;
}  // namespace VimoUtils::Sound

namespace VimoUtils::Interface {

class NameSayer : public engine::Component {
public:
    // Bound by the scene to the element's pointer enter and exit; the data is not read.
    void mouseEnter(const engine::ui::PointerEventData& data);
    void mouseExit(const engine::ui::PointerEventData& data);
    // The same through pointer events (ENTER speaks, EXIT stops); nothing binds it.
    void HandleMouseEvent(engine::GameObject* target, VimoUtils::Events::MouseEventType type);

    int type = 0;
    std::shared_ptr<Sound::AudibleSound> playingSound;
    std::shared_ptr<Sound::SoundManager> sManager;

protected:
    void start() override;

private:
    void say();
    void stopSaying();
};

}  // namespace VimoUtils::Interface
