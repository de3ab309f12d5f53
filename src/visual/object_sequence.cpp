/*
 * Keeps the child chosen by _currentChild active and the others inactive. setCurrentChildIndex
 * clamps the index, renders and raises the event. A direct write to the field is noticed in awake
 * or update by comparing it with _actualCurrentChild, and is rendered without an event. Both ways
 * end in render, the one place here that switches children on and off.
 */
#include "src/visual/object_sequence.h"

#include <string>

#include "engine/core/random.h"
#include "src/common/logging/vimo_logger.h"

namespace VimoUtils::Visual {

using Common::Logging::VIMOLogger;

engine::GameObject* ObjectSequence::CurrentChild() const {
    return _currentChild < childCount() ? children[_currentChild].get() : nullptr;
}

void ObjectSequence::setCurrentChildIndex(std::uint32_t spriteIndex) {
    _currentChild = spriteIndex;
    // With 3 children an index of 5 becomes 2. An empty sequence has no last child, so the index
    // stays as given and CurrentChild returns null.
    if (!children.empty() && spriteIndex >= childCount()) {
        _currentChild = childCount() - 1;
        VIMOLogger::LogWarning("Cannot set current sprite index to " + std::to_string(spriteIndex) + ", using " +
                               std::to_string(_currentChild) + " instead!");
    }
    // Bringing both fields into line keeps the next update from treating this as a direct write.
    // It comes before the event, so handlers find the sequence already up to date.
    _actualCurrentChild = _currentChild;
    render();
    CurrentChildChanged.raise(this, _currentChild);
}

void ObjectSequence::setRandomCurrentChildIndex() {
    setCurrentChildIndex(engine::Random::range(0, static_cast<int>(childCount())));
}

void ObjectSequence::awake() { followStoredIndex(); }

void ObjectSequence::start() {
    if (startRandom) setRandomCurrentChildIndex();
    // With the stored index at 0, awake sees no difference and skips rendering, so this call is
    // what brings the children into line.
    render();
}

void ObjectSequence::update() { followStoredIndex(); }

// The stored index may be written directly (content, subclasses); follow it without an event.
void ObjectSequence::followStoredIndex() {
    if (_currentChild == _actualCurrentChild) return;
    if (!children.empty() && _currentChild >= childCount()) _currentChild = childCount() - 1;
    render();
    _actualCurrentChild = _currentChild;
}

void ObjectSequence::render() {
    engine::GameObject* current = CurrentChild();
    int active = 0;
    bool onlyCurrent = true;
    for (const auto& child : children) {
        if (!child || !child->activeSelf()) continue;
        ++active;
        onlyCurrent = onlyCurrent && child.get() == current;
    }
    // The wanted state is already there; leaving now avoids switching the shown child off and on
    // again.
    if (active == 1 && onlyCurrent) return;
    for (const auto& child : children)
        if (child) child->setActive(false);
    if (current) current->setActive(true);
}

// The range is judged by the number of children, not of saved components: with 3 children, index 7
// falls back to 2.
engine::Component* ObjectSequence::savedComponentAt(int index) const {
    const int count = static_cast<int>(children.size());
    if (index < 0 || index >= count) {
        VIMOLogger::LogWarning("Cannot get saved compoment " + std::to_string(index) + ", using " +
                               std::to_string(count - 1) + " instead!");
        index = count - 1;
    }
    // Without children the fallback is -1, and SavedComponents can be shorter than children, so
    // both ends are checked again.
    if (index < 0 || index >= static_cast<int>(SavedComponents.size())) return nullptr;
    return SavedComponents[static_cast<std::size_t>(index)].get();
}

void ObjectSequence::reportTypeMismatch() { VIMOLogger::LogError("Type missmatch, returning null"); }

// Both lists hold references and are passed through the map; a new reference field in this class
// needs the same.
void ObjectSequence::remapReferences(const engine::ReferenceMap& map) {
    for (auto& child : children) map.remap(child);
    for (auto& saved : SavedComponents) map.remap(saved);
}

}  // namespace VimoUtils::Visual
