#pragma once
// A scene object whose children are alternative looks of one thing; exactly one child is shown.
// The base of most game elements.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace VimoUtils::Visual {

class ObjectSequence : public engine::Component {
public:
    using CurrentChildDelegate = engine::Event<ObjectSequence*, std::uint32_t>::Handler;

    // The shown child; null when the sequence has no children.
    engine::GameObject* CurrentChild() const;
    std::uint32_t CurrentChildIndex() const { return _currentChild; }
    void setCurrentChildIndex(std::uint32_t spriteIndex);
    // A negative index converts to a very large one and is clamped like any other.
    void setCurrentChildIndex(int spriteIndex) { setCurrentChildIndex(static_cast<std::uint32_t>(spriteIndex)); }
    void setRandomCurrentChildIndex();

    template <class T>
    T* GetSavedComponentAt(int index) const {
        T* saved = dynamic_cast<T*>(savedComponentAt(index));
        if (!saved) reportTypeMismatch();
        return saved;
    }
    template <class T>
    T* GetCurrentSavedComponent() const {
        return GetSavedComponentAt<T>(static_cast<int>(_currentChild));
    }

    void remapReferences(const engine::ReferenceMap& map) override;

    // Raised on every assignment of the index, also when it did not change.
    engine::Event<ObjectSequence*, std::uint32_t> CurrentChildChanged;
    std::vector<engine::Ref<engine::GameObject>> children;
    std::string NameOfComponentToSave = "Transform";  // editor-side only
    std::vector<engine::Ref<engine::Component>> SavedComponents;
    bool startRandom = false;

protected:
    void awake() override;
    void start() override;
    void update() override;

    std::uint32_t _currentChild = 0;
    std::uint32_t _actualCurrentChild = 0;

private:
    std::uint32_t childCount() const { return static_cast<std::uint32_t>(children.size()); }
    void followStoredIndex();
    void render();
    // The saved component at the index, the last one when the index is out of range.
    engine::Component* savedComponentAt(int index) const;
    static void reportTypeMismatch();
};

}  // namespace VimoUtils::Visual
