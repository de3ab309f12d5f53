#pragma once
// A lettered crate beside the path: a tap opens its door (or closes it again); an open crate of the
// picture's first letter takes the picture in.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/tween/easing.h"
#include "src/events/mouse_event_type.h"

namespace VimoUtils::Visual {
class ObjectSequence;
}

class S_Crate : public engine::Component {
public:
    // Every letter index of the crates game refers to this list.
    static constexpr std::array<const char*, 5> CrateLettersArray{"m", "l", "t", "a", "s"};
    static constexpr int kNoLetter = -1;

    void OnCrateClick(engine::GameObject* target, VimoUtils::Events::MouseEventType type);
    void OpenDoor();
    void CloseDoor();

    // The letter of CrateLettersArray shown on the label; empty before one is set.
    std::string CrateLetter() const;
    int CrateLetterIndex() const { return _letterIndex; }
    void setCrateLetterIndex(int index);
    int CrateIndex() const { return _crateIndex; }
    void setCrateIndex(int index) { _crateIndex = index; }
    bool Interactable() const { return _interactable; }
    void setInteractable(bool interactable) { _interactable = interactable; }

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<engine::GameObject> _atachedDoor;                    // editor-set: turned to open
    engine::Ref<VimoUtils::Visual::ObjectSequence> atachedSequence;  // editor-set: child k shows letter k
    bool isOpen = false;
    float _rotation = 110;   // degrees about the view axis when open
    float _duration = 0.3f;  // seconds of a door move
    engine::Ease openType = engine::Ease::Linear;

    engine::Event<S_Crate*, bool> OnCrateClickAction;  // (crate, open) on every accepted tap

protected:
    void start() override;

private:
    void moveDoor(float toDegrees);

    int _letterIndex = kNoLetter;
    int _crateIndex = 0;
    bool _interactable = false;
};
