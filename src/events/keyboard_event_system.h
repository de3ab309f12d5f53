#pragma once
// Turns chosen keys into key events, once per frame, in the order the keys were added. A physical key can
// be mapped to act as a monitored key (arrows acting as letters, for example).
// One per scene, on its own object "KEYBOARD_EVENT_SYSTEM".
#include <array>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/key_code.h"
#include "src/events/keyboard_event_type.h"

namespace engine {
class Input;
}

namespace VimoUtils::Events {

using KeyboardDelegate = std::function<void(KeyboardEventType keyboardEventType, engine::KeyCode keyCode)>;

class KeyboardEventSystem : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "KEYBOARD_EVENT_SYSTEM";
    // The letter keys A to Z.
    static const std::array<engine::KeyCode, 26> LetterCodes;

    static inline KeyboardEventSystem* instance = nullptr;

    // Creates the system's object in the current world when there is none.
    static KeyboardEventSystem& getInstance();
    // Destroys the system's object at once; the next getInstance() starts with nothing monitored.
    static void reset();

    void addKey(engine::KeyCode keyCode);
    void addKey(const std::vector<engine::KeyCode>& keyCodes);
    void addAllKeys();
    void removeKey(engine::KeyCode keyCode);
    // The physical key `originalKey` acts as the monitored key `mappedKey`.
    void addMap(engine::KeyCode originalKey, engine::KeyCode mappedKey);
    void removeMap(engine::KeyCode mappedKey);
    bool isPressed(engine::KeyCode keyCode) const;

    const std::vector<engine::KeyCode>& monitoredKeys() const { return keysToCheck; }

    engine::Event<KeyboardEventType, engine::KeyCode> KeyBoardEvent;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    bool isMonitored(engine::KeyCode keyCode) const;
    // Updates the held state of `reported` from the physical key and raises its events.
    void check(const engine::Input& input, engine::KeyCode physical, engine::KeyCode reported);

    std::map<engine::KeyCode, bool> _isPressed;
    // mappedKey -> originalKey, in the order the mappings were made.
    std::vector<std::pair<engine::KeyCode, engine::KeyCode>> map;
    std::vector<engine::KeyCode> keysToCheck;
};

}  // namespace VimoUtils::Events
