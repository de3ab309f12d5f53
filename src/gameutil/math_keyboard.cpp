/*
 * Translates clicks on key objects into MathKeyPressed events. start subscribes the keys assigned
 * at that moment; digit keys lead to doNumberClick and the rest to SpecialKeyClick. Both handlers
 * search for the clicked object again to find out which key it is, and raise at most one event per
 * click.
 */
#include "src/gameutil/math_keyboard.h"

#include <array>

#include "src/events/pointer_subscription.h"

namespace VimoUtils::MathUtil {

using Events::MouseEventType;

void MathKeyboard::start() {
    specialKeys = {DeleteKey, AddKey, SubKey, MultiplyKey, DivideKey, EqualKey};
    for (auto& key : specialKeys)
        Events::listenToPointer(*this, key.get(), [this](engine::GameObject* target, MouseEventType type) {
            SpecialKeyClick(target, type);
        });
    for (auto& key : numberKeys)
        Events::listenToPointer(
            *this, key.get(), [this](engine::GameObject* target, MouseEventType type) { doNumberClick(target, type); });
}

void MathKeyboard::doNumberClick(engine::GameObject* target, MouseEventType type) {
    if (type != MouseEventType::CLICK || !target) return;
    // The index is the digit: a click on numberKeys[7] raises NUMBER with 7. An object listed
    // twice counts as its lower index.
    for (std::size_t i = 0; i < numberKeys.size(); ++i)
        if (numberKeys[i] == target) {
            MathKeyPressed.raise(MathKeyType::NUMBER, static_cast<int>(i), target);
            return;
        }
}

void MathKeyboard::SpecialKeyClick(engine::GameObject* target, MouseEventType type) {
    if (type != MouseEventType::CLICK || !target) return;
    // Holds pointers to the key fields, so the comparison uses what they refer to at the time of
    // the click.
    const std::array<std::pair<const engine::Ref<engine::GameObject>*, MathKeyType>, 6> keys{{
        {&DeleteKey, MathKeyType::DELETE},
        {&AddKey, MathKeyType::ADD},
        {&SubKey, MathKeyType::SUBTRACT},
        {&MultiplyKey, MathKeyType::MULTIPLY},
        {&DivideKey, MathKeyType::DIVIDE},
        {&EqualKey, MathKeyType::EQUAL},
    }};
    for (const auto& [key, keyType] : keys)
        if (*key == target) {
            MathKeyPressed.raise(keyType, -1, target);
            return;
        }
}

void MathKeyboard::remapReferences(const engine::ReferenceMap& map) {
    for (auto& key : numberKeys) map.remap(key);
    for (auto* key : {&AddKey, &SubKey, &MultiplyKey, &DivideKey, &DeleteKey, &EqualKey}) map.remap(*key);
    // specialKeys has its own references, so remapping the named fields alone would leave it
    // behind.
    for (auto& key : specialKeys) map.remap(key);
}

}  // namespace VimoUtils::MathUtil
