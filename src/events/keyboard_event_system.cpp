/*
 * Polls the monitored keys, then the mapped ones, and raises DOWN, UP and PRESSED while keeping a
 * held flag for each reported key. Keys must be added before they are polled, and a mapping is
 * accepted only when its mapped key is already monitored. Mapped input is stored and raised under
 * the mapped key, so handlers never learn which physical key was used. A static pointer, set in
 * awake() and cleared in onDestroy(), gives access to the single instance.
 */
#include "src/events/keyboard_event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "src/common/exceptions.h"
#include "src/common/logging/vimo_logger.h"
#include "src/events/key_names.h"

namespace VimoUtils::Events {

using Common::Logging::VIMOLogger;
using engine::KeyCode;

const std::array<KeyCode, 26> KeyboardEventSystem::LetterCodes = [] {
    std::array<KeyCode, 26> letters{};
    for (int i = 0; i < 26; ++i)
        letters[static_cast<std::size_t>(i)] = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i);
    return letters;
}();

KeyboardEventSystem& KeyboardEventSystem::getInstance() {
    // addComponent has to run awake(), which sets the pointer dereferenced below.
    if (!instance) engine::World::current().createObject(OBJECT_NAME).addComponent<KeyboardEventSystem>();
    return *instance;
}

void KeyboardEventSystem::reset() {
    if (instance) instance->world().destroyImmediate(instance->gameObject());
    instance = nullptr;
}

void KeyboardEventSystem::awake() {
    // The first component to wake stays the instance; a later one does not replace it.
    if (!instance) instance = this;
}

void KeyboardEventSystem::onDestroy() {
    KeyBoardEvent.clear();
    // Destroying an extra component must not clear the pointer to the registered one.
    if (instance == this) instance = nullptr;
}

bool KeyboardEventSystem::isMonitored(KeyCode keyCode) const {
    return std::find(keysToCheck.begin(), keysToCheck.end(), keyCode) != keysToCheck.end();
}

void KeyboardEventSystem::addKey(KeyCode keyCode) {
    // A second entry would raise every event of the key twice per frame, and resetting the flag
    // would forget that the key is held.
    if (isMonitored(keyCode)) return;
    _isPressed[keyCode] = false;
    keysToCheck.push_back(keyCode);
}

void KeyboardEventSystem::addKey(const std::vector<KeyCode>& keyCodes) {
    for (KeyCode k : keyCodes) addKey(k);
}

void KeyboardEventSystem::addAllKeys() { addKey(KeyNames::all()); }

void KeyboardEventSystem::removeKey(KeyCode keyCode) {
    _isPressed.erase(keyCode);
    std::erase(keysToCheck, keyCode);
}

void KeyboardEventSystem::addMap(KeyCode originalKey, KeyCode mappedKey) {
    if (isMonitored(originalKey)) VIMOLogger::LogWarning("Mapping unsuccessfull, original key is akready monitored.");
    if (!isMonitored(mappedKey)) {
        VIMOLogger::LogWarning("Mapping unsuccessfull, mapped key is not monitored");
        return;
    }
    // The mapped key is the unique side: once UpArrow acts as W, mapping another key to W throws
    // until removeMap(W).
    bool alreadyMapped = std::any_of(map.begin(), map.end(), [&](const auto& m) { return m.first == mappedKey; });
    if (alreadyMapped)
        throw ArgumentException("An item with the same key has already been added. Key: " + KeyNames::name(mappedKey),
                                "mappedKey");
    map.emplace_back(mappedKey, originalKey);
}

void KeyboardEventSystem::removeMap(KeyCode mappedKey) {
    std::erase_if(map, [&](const auto& m) { return m.first == mappedKey; });
}

bool KeyboardEventSystem::isPressed(KeyCode keyCode) const {
    // A mapping takes precedence over the key's own state. With UpArrow mapped to W, asking for
    // UpArrow reads the flag of W, and no warning is logged even though UpArrow itself is not
    // monitored.
    auto mapping = std::find_if(map.begin(), map.end(), [&](const auto& m) { return m.second == keyCode; });
    KeyCode asked = mapping != map.end() ? mapping->first : keyCode;
    if (mapping == map.end() && !isMonitored(keyCode)) {
        VIMOLogger::LogWarning("You are trying to check that status of:" + KeyNames::name(keyCode) +
                               " but this key is not being monitored!");
        return false;
    }
    auto held = _isPressed.find(asked);
    return held != _isPressed.end() && held->second;
}

void KeyboardEventSystem::check(const engine::Input& input, KeyCode physical, KeyCode reported) {
    if (input.getKeyDown(physical)) {
        // The flag changes before the event is raised, so a handler calling isPressed() already
        // sees the new state.
        _isPressed[reported] = true;
        KeyBoardEvent.raise(KeyboardEventType::DOWN, reported);
    }
    if (input.getKeyUp(physical)) {
        _isPressed[reported] = false;
        KeyBoardEvent.raise(KeyboardEventType::UP, reported);
    }
    if (input.getKey(physical)) KeyBoardEvent.raise(KeyboardEventType::PRESSED, reported);
}

void KeyboardEventSystem::update() {
    const engine::Input& input = engine::Input::of(world());
    // By index and by value: handlers may add or remove keys and mappings.
    for (std::size_t i = 0; i < keysToCheck.size(); ++i) {
        KeyCode k = keysToCheck[i];
        check(input, k, k);
    }
    for (std::size_t i = 0; i < map.size(); ++i) {
        auto [mapped, original] = map[i];
        check(input, original, mapped);
    }
}

}  // namespace VimoUtils::Events
